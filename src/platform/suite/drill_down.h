// Drill-down help: labels that open the sibling program in which their code is kept.
#pragma once

#include <QLabel>
#include <map>

#include "platform/data/client_dataset.h"
#include "platform/runtime/prompts.h"

namespace zolmar {

class TZInfoAyuda : public QObject {
public:
    // The keys are read from the current row of `row`.
    TZInfoAyuda(Prompts& prompts, const SClientDataSet& row) : prompts_(prompts), row_(row) {}

    // Binds each label to the path in its position, and forgets the keys. A label with an empty
    // path, or with none, says so when it is pressed.
    void AsignarEventosMouseDown(const std::vector<QLabel*>& labels, const QStringList& paths);
    // The label's program gets the argument "key=value", with the value of that field.
    void CrearLlavesInformacion(const QString& key, const QString& field, QLabel* label);
    // What pressing the label does.
    void Open(const QLabel* label);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Link {
        QString path;
        std::vector<std::pair<QString, QString>> keys;
    };

    Prompts& prompts_;
    const SClientDataSet& row_;
    std::map<const QLabel*, Link> links_;
};

}  // namespace zolmar
