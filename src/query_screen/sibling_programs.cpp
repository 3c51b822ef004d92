/*
 * Starts other programs from a menu, from the panel's field labels and from a link label. The
 * field programs go through ZInfAyudaPreno: BindLabels fetches their paths in one call and ties
 * paths and keys to the labels, and a menu entry later names only its label. The payroll-run
 * program has its path fetched at each click instead. Both ways rely on PathsOf to turn the
 * server's answer into a list.
 */
#include "query_screen/sibling_programs.h"

#include <QMenuBar>
#include <QMouseEvent>

#include "platform/runtime/text.h"
#include "platform/widgets/icons.h"

namespace zolmar::vexora {
namespace {

// Sent to the server as one text, quotes included. The twelve names pair by place with the fields
// below, so the fourth, ZNmNoved, belongs to SEC_CONC; a name added or moved here needs the same
// change there.
constexpr const char* kLabelPrograms =
    R"("ZNmCentp", "ZNmTnomi", "ZNmConce", "ZNmNoved", "ZBiArbol","ZGnCcost", )"
    R"("ZAcNivel", "ZNmContr", "ZBiEmple","ZBiCargo","ZNmGprot", "ZGnTerce")";
// The fields whose labels open those programs, in the same order.
constexpr const char* kLabelFields[] = {"COD_CENP", "COD_TNOM", "COD_CONC",   "SEC_CONC",
                                        "COD_ARBO", "COD_CCOS", "DtfCodNive", "NRO_CONT",
                                        "COD_EMPL", "COD_CARG", "COD_GPRO",   "COD_TERC"};

// The name that a program knows its key by, and the field that holds it.
constexpr std::pair<const char*, const char*> kKeys[] = {
    {"cod_nive", "DtfCodNive"}, {"cod_ccos", "COD_CCOS"}, {"cod_cenp", "COD_CENP"},
    {"cod_tnom", "COD_TNOM"},   {"COD_CONC", "cod_conc"},
};

}  // namespace

SiblingPrograms::SiblingPrograms(TfrmFormaMaestro& form, RecordPanel& panel, const SClientDataSet& row)
    : form_(form), panel_(panel), ZInfAyudaPreno(form.application.prompts, row) {
    panel.LblLinkNomina->installEventFilter(this);
    QMenu* menu = form.menuBar()->addMenu("&Programas");
    Prompts& prompts = form.application.prompts;
    menu->addAction(IconOf(Icon::Link), "&Liquidación de Nómina", this,
                    Guarded(prompts, [this] { LblLinkNominaClick(); }));
    menu->addSeparator();
    for (const char* field : kLabelFields)
        menu->addAction(Trim(panel.Label(field).text()), this,
                        Guarded(prompts, [this, field] { ZInfAyudaPreno.Open(&panel_.Label(field)); }));
}

void SiblingPrograms::BindLabels() {
    std::vector<QLabel*> labels;
    for (const char* field : kLabelFields) labels.push_back(&panel_.Label(field));
    ZInfAyudaPreno.AsignarEventosMouseDown(labels, PathsOf(kLabelPrograms));
    for (const auto& [key, field] : kKeys)
        ZInfAyudaPreno.CrearLlavesInformacion(key, field, &panel_.Label(field));
}

void SiblingPrograms::LblLinkNominaClick() {
    // An empty list yields an empty text here, so an unlisted program ends in the error below and
    // not in a bad index.
    const QString program = PathsOf(R"("ZNmLinom")").value(0);
    if (program.isEmpty()) throw Error("El programa ZNmLinom no está registrado en el servidor");
    form_.application.prompts.StartProgram(program, {}, {});
}

// The credentials go to the server and nowhere else.
QStringList SiblingPrograms::PathsOf(const QString& quotedNames) const {
    const Session& session = form_.application.session;
    const QString credentials =
        session.gStCodiUsua + " " + session.gStPassUsua + " " + session.gStCodiEmpr + session.gStTipoUsuario;
    VariantArray answer;
    form_.DCOMCnction->AppServer().BuscarPathProgramaArreglo(
        {quotedNames}, credentials, session.gStTipoUsuario, session.gStCodiUsua, answer);
    // The paths are the second element, so a shorter answer is refused before it is indexed.
    if (answer.size() < 2) throw Error("El servidor no respondió con las rutas de los programas");
    return FromCommaText(answer[1].AsString());
}

void SiblingPrograms::LblLinkNominaMouseEnter() const {
    // Only the text colour is set; the empty palette on leaving takes it back.
    QPalette lit;
    lit.setColor(QPalette::WindowText, Qt::blue);
    PaintLink(lit);
}

bool SiblingPrograms::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Enter) LblLinkNominaMouseEnter();
    if (event->type() == QEvent::Leave) LblLinkNominaMouseLeave();
    // Qt does not support exceptions that leave an event handler, and the click can throw, so it
    // runs inside Guard.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        Guard(form_.application.prompts, [this] { LblLinkNominaClick(); });
    // The label still handles the event itself.
    return false;
}

}  // namespace zolmar::vexora
