// A small payroll listing over rows in memory, and ways to read what a report printed.
#pragma once

#include "platform/data/client_dataset.h"
#include "platform/report/export/pictures.h"
#include "platform/report/report_engine.h"
#include "support/fakes.h"
#include "support/matchers.h"

namespace zolmar {

// Lets a test write a script as a lambda.
class OpenScript : public ReportScript {
public:
    using Body = std::function<void(OpenScript&)>;
    explicit OpenScript(Body body) : body_(std::move(body)) {}

    using ReportScript::AfterPrint, ReportScript::BeforePrint, ReportScript::Expose, ReportScript::Value;
    using ReportScript::BandNamed, ReportScript::SetText, ReportScript::SetVisible,
        ReportScript::LoadRichText;
    using ReportScript::CurY, ReportScript::FreeSpace, ReportScript::SetCurY, ReportScript::ShowBand;
    using ReportScript::Store, ReportScript::Stored;

    // For a body's handlers to add up in. It lives in the script object, so it starts from 0 with
    // each new OpenScript.
    double total = 0;

private:
    // The body runs when the script starts, not when it is made, and gets the script itself so
    // that it can reach the members opened above.
    void Start() override { body_(*this); }
    Body body_;
};

// Keeps the order of the items on the page. Items with no text are left out, so they add no stray
// blank to a transcript.
inline QStringList TextsOf(const PreparedPage& page) {
    QStringList texts;
    for (const PageItem& item : page)
        if (!item.text.isEmpty()) texts << item.text;
    return texts;
}

// "a b | c": blanks part the texts and bars the pages.
inline QString Transcript(const PreparedPages& pages) {
    QStringList all;
    // A page without text still adds an empty entry, so the bars always number one less than the
    // pages.
    for (int page = 0; page < pages.Count(); ++page) all << TextsOf(pages.Page(page)).join(u' ');
    return all.join(" | ");
}

// Compares the whole text, takes the first match and returns a copy, which stays valid after the
// page is gone.
inline PageItem ItemWith(const PreparedPage& page, const QString& text) {
    const auto item = std::ranges::find(page, text, &PageItem::text);
    if (item == page.end()) throw Error("No item reads " + text);
    return *item;
}

class SampleReport : public testing::Test, public FakeEnvironment {
protected:
    // The dataset must be open before AddRow can append to it.
    SampleReport() {
        rows.Open();
        report.DataSets = {&source};
    }

    void AddRow(int employee, const QString& name, double amount) {
        rows.Append();
        rows["cod_empl"].SetValue(employee);
        rows["nom_conc"].SetValue(name);
        rows["val_acum"].SetValue(amount);
        rows["fec_acum"].SetValue(DateTime(2026, 3, 15));
        rows.Post();
    }

    // Employee n earns n * 1000.25 and has 100.5 deducted.
    void UseListing(int employees) {
        // Both rows of an employee are added together, because the group header breaks where
        // cod_empl changes. 60 employees give 120 rows in 60 groups.
        for (int employee = 1; employee <= employees; ++employee) {
            AddRow(employee, "Sueldo básico", employee * 1000.25);
            // The leading = and the <, & and quotes have a meaning in spreadsheets and markup, so
            // an export that does not escape them would alter this text.
            AddRow(employee, "=Salud <b> & \"pensión\"", -100.5);
        }
        QImage logo(80, 30, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        // The picture is encoded once and kept inside the handler. Other names leave the value as
        // it was.
        report.OnGetValue = [png = EncodeImage(logo, "PNG")](const QString& name, Variant& value) {
            if (name == "logo") value = png;
        };
        // The widths add up to 195. In the footer "Neto" spans the first three, 20 + 95 + 40 =
        // 155, which puts the sum right under the amounts.
        const Columns columns{{20}, {95}, {40, Align::Center}, {40, Align::Right, "%2.2m"}};
        layout.bands = {
            PageHeader()
                .Add({Picture("logo").At(0, 0, 40, 15),
                      Memo("Compañía Andina").Named("Title").At(42, 0, 110, 6).Size(12).Bold(),
                      Memo("Página: [Page#]").At(165, 0, 30).Right()})
                .Gap(2),
            ColumnHeads().Add(columns.Heads({"CÓDIGO", "CONCEPTO", "FECHA", "VALOR"})),
            GroupHeader("Employee", "cod_empl")
                .Outline("Empleado [.cod_empl]")
                .Add(Memo("Empleado [.cod_empl]").At(0, 1, 150).Bold()),
            DataBand("MasterData1", "Rows")
                .Add(columns.Row({"[Line]", "[.nom_conc]", "[.fec_acum]", "[.val_acum]"})),
            GroupFooter("Total", "Employee")
                .Add(columns.Row({Memo("Neto").Span(3), "[SUM(.val_acum)]"}, 0,
                                 {.bold = true, .frame = kFrameTop})),
            PageFooter().Add(Memo("Pie de página").At(0, 0, 60)),
        };
    }

    void UseScript(OpenScript::Body body) {
        report.Definition.script = ScriptOf<OpenScript>(std::move(body));
    }
    PreparedPages Prepare() { return report.Prepare(clock.Now()); }

    // The order of these members matters: source points to rows and layout refers into report, so
    // each must be declared after what it uses.
    SClientDataSet rows{{.fields = {{"cod_empl", FieldType::Integer},
                                    {"nom_conc", FieldType::Text},
                                    {"val_acum", FieldType::Float},
                                    {"fec_acum", FieldType::DateTime}}}};
    ReportDataSet source{"Rows", &rows};
    Report report{"frxRptSample"};
    // A reference, so a change made through it changes the report that the engine runs.
    ReportLayout& layout = report.Definition.layout;
    ReportEngine engine{environment};
};

}  // namespace zolmar
