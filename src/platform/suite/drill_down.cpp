/*
 * Turns labels into links that start another program on the current row's keys.
 * AsignarEventosMouseDown has to run first, since it clears the links, and CrearLlavesInformacion
 * then adds keys to them. A left click passes through eventFilter to Open.
 */
#include "platform/suite/drill_down.h"

#include <QMouseEvent>

#include "platform/runtime/text.h"

namespace zolmar {

void TZInfoAyuda::AsignarEventosMouseDown(const std::vector<QLabel*>& labels, const QStringList& paths) {
    links_.clear();
    for (int position = 0; QLabel * label : labels) {
        // A label beyond the end of `paths` gets an empty path, which is reported only when it is
        // clicked.
        links_[label].path = paths.value(position++);
        QFont font = label->font();
        font.setUnderline(true);
        label->setFont(font);
        label->setCursor(Qt::PointingHandCursor);
        label->setToolTip("Abrir el programa de " + Trim(label->text()));
        label->installEventFilter(this);
    }
}

void TZInfoAyuda::CrearLlavesInformacion(const QString& key, const QString& field, QLabel* label) {
    links_[label].keys.emplace_back(key, field);
}

void TZInfoAyuda::Open(const QLabel* label) {
    const Link& link = links_[label];
    if (link.path.isEmpty())
        throw Error("El programa de " + Trim(label->text()) + " no está registrado en el servidor");
    QStringList arguments;
    // Null fields are left out; the others become "key=value".
    for (const auto& [key, field] : link.keys)
        if (!row_[field].IsNull()) arguments << key + "=" + Trim(row_[field].AsString());
    if (!prompts_.StartProgram(link.path, arguments, {}))
        throw Error("No se pudo iniciar el programa " + link.path);
}

bool TZInfoAyuda::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress ||
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    // The cast holds because the filter is installed on labels only.
    Guard(prompts_, [&] { Open(static_cast<QLabel*>(watched)); });
    return true;
}

}  // namespace zolmar
