/*
 * Marks the current employee's code when the corrections log has an entry, and handles the buttons
 * that insert, delete and show entries. SetupControlLog looks in gLstLog first and asks the server
 * only on a miss; a hit there joins the list and turns the mark on. The list holds positive
 * answers only, so an employee without an entry is asked for again at the next visit.
 */
#include "query_screen/corrections_marks.h"

#include "platform/runtime/scope_exit.h"
#include "query_screen/corrections_view.h"

namespace zolmar::vexora {

CorrectionsMarks::CorrectionsMarks(TDtmNmPreno& data, RecordPanel& panel)
    : data_(data), DBECodEmpl(panel.Edit("COD_EMPL")) {
    const std::pair<QToolButton*, void (CorrectionsMarks::*)()> buttons[] = {
        {panel.SpdBttnInsertaLog, &CorrectionsMarks::SpdBttnInsertaLogClick},
        {panel.SpdBttnBorrarLog, &CorrectionsMarks::SpdBttnBorrarLogClick},
        {panel.SpdBttnConsultaLog, &CorrectionsMarks::SpdBttnConsultaLogClick},
    };
    for (const auto& [button, handler] : buttons)
        connect(button, &QToolButton::clicked, this,
                Guarded(data.application.prompts, std::bind_front(handler, this)));
}

void CorrectionsMarks::SetupControlLog() {
    const bool listed = BuscarListaLog() != -1;
    // Also removes the mark left by the previous row, before the server is asked.
    Mark(listed);
    if (!listed) BuscarLogCorrecciones();
}

int CorrectionsMarks::BuscarListaLog() const {
    return static_cast<int>(gLstLog.indexOf(Employee()));
}

void CorrectionsMarks::BuscarLogCorrecciones() {
    if (!data_.log.ExisteLog()) return;
    InsertaListaLog();
    Mark(true);
}

void CorrectionsMarks::SpdBttnInsertaLogClick() {
    // An empty selection has no employee, and neither has a row that is just being added.
    if (!Employee().isEmpty() && BuscarListaLog() == -1 && !data_.log.ExisteLog())
        data_.log.InsertaLogCorrecciones();
}

void CorrectionsMarks::SpdBttnBorrarLogClick() {
    if (Employee().isEmpty()) return;
    // The entry goes before the list is changed, so a deletion that throws leaves the employee
    // listed.
    data_.log.BorrarLogCorrecciones();
    BorrarListaLog();
}

void CorrectionsMarks::SpdBttnConsultaLogClick() {
    // The view can delete entries, which would make gLstLog stale. It is emptied on leaving, even
    // by an exception, and fills again as rows are visited.
    const ScopeExit forget([this] {
        data_.QryNmInlog.Close();
        gLstLog.clear();
    });
    TFrmNmInlog(data_, DBECodEmpl.window()).Execute();
}

void CorrectionsMarks::Mark(bool marked) {
    marked ? Paint(DBECodEmpl, Qt::red, Qt::white) : Paint(DBECodEmpl, kLightGrey);
    QFont font = DBECodEmpl.font();
    font.setBold(marked);
    DBECodEmpl.setFont(font);
}

}  // namespace zolmar::vexora
