/*
 * Sets the application's locale, Qt translations, Fusion style, colours, font and icon in one
 * call.
 */
#include "platform/widgets/suite_style.h"

#include <QLibraryInfo>
#include <QStyle>
#include <QTranslator>

#include "platform/widgets/icons.h"

namespace zolmar {

void ApplySuiteStyle(QApplication& application) {
    QLocale::setDefault({QLocale::Spanish, QLocale::Colombia});
    auto* spanish = new QTranslator(&application);
    // If the translation cannot be loaded, Qt's own texts stay untranslated and start-up goes on.
    if (spanish->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(spanish);

    // The palette starts from Fusion's own colours, so the style is set first and two roles are
    // then replaced.
    QPalette palette = QApplication::setStyle("Fusion")->standardPalette();
    palette.setColor(QPalette::Highlight, QColor(0x2F6DA8));
    palette.setColor(QPalette::AlternateBase, QColor(0xF3F6FA));
    QApplication::setPalette(palette);
    QFont font("Liberation Sans");
    font.setPointSizeF(9.5);
    QApplication::setFont(font);
    QApplication::setWindowIcon(IconOf(Icon::Logo));
}

}  // namespace zolmar
