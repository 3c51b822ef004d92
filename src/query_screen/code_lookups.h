// The eight lookup buttons of the record panel: what each lists and where its choice goes.
#pragma once

#include "platform/suite/master_form.h"
#include "query_screen/lookup_dialog.h"
#include "query_screen/record_panel.h"

namespace zolmar::vexora {

// From then on the buttons open `dialog`, for as long as it lives.
void ConnectLookups(TfrmFormaMaestro& form, RecordPanel& panel, TCaptura& dialog);

}  // namespace zolmar::vexora
