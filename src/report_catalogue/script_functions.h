// The functions that report scripts may call; TDtmRfpre::ObtenerFuncion dispatches them.
#pragma once

#include <QString>

namespace zolmar::vexora {

// "Function CalNomCcos:String;" for CalNomCcos; an Error for a name that is no script function.
QString DeclarationOf(const QString& function);

}  // namespace zolmar::vexora
