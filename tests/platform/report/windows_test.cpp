/*
 * Drives the preview, print and design windows through their own controls and checks what comes
 * out: the page shown, the clipboard, the text of exported PDFs and the files written. The tests
 * share a listing of 60 employees, and InDialog performs their actions while a modal dialog is
 * open. File choices, messages and errors pass through prompts, so a path must be in prompts.files
 * before the action that asks for it. Points on a page are given in page units and turned into
 * viewport pixels at the moment of use.
 */
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "platform/report/sample_report.h"
#include "platform/report/window/page_view.h"
#include "platform/runtime/files.h"
#include "support/programs.h"

namespace zolmar {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

// Searches all descendants, so a control is found however deeply it is nested. A missing name or a
// wrong type throws, which names the culprit where a null pointer would crash.
template <typename Control>
Control& Child(QObject& parent, const char* name) {
    auto* control = parent.findChild<Control*>(name);
    if (!control) throw Error(QString("No control is named ") + name);
    return *control;
}

// Runs `open`, and `act` inside the modal dialog that it shows.
void InDialog(const std::function<void()>& open, const std::function<void(QDialog&)>& act) {
    // A modal dialog holds open() in its own event loop, so act has to be called from a timer that
    // runs inside that loop.
    bool shown = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // The progress window can be the active one first. It is passed over, and the next tick
        // looks again.
        if (!dialog || dialog->objectName() == "frxProgress") return;
        // Stopped before act runs, since act may open a nested dialog whose event loop would fire
        // this timer again.
        timer.stop();
        shown = true;
        // An exception must not travel through Qt's event loop, so it is recorded here as a
        // failure.
        EXPECT_NO_THROW(act(*dialog));
        // If act left the dialog open, open() would not return.
        if (dialog->isVisible()) dialog->reject();
    });
    timer.start();
    open();
    EXPECT_TRUE(shown);
}

// Five pages.
class Preview : public SampleReport {
protected:
    Preview() { UseListing(60); }

    // Sets window and view afresh for each preview, so the helpers below belong inside act.
    void InPreview(const std::function<void()>& act) {
        InDialog([&] { engine.ShowReport(report); },
                 [&](QDialog& dialog) {
                     window = &dialog;
                     // Looked up by its Qt base class, so the cast relies on the name PageView
                     // belonging to a PageView.
                     view = &static_cast<PageView&>(Child<QAbstractScrollArea>(dialog, "PageView"));
                     act();
                 });
    }
    void Press(const char* action) { Child<QAction>(*window, action).trigger(); }
    int PageShown() { return Child<QSpinBox>(*window, "EdtPage").value(); }
    // Gives a pixel for a point on the first page. The result depends on the current zoom and
    // scroll, so work it out again after either changes.
    QPoint At(double x, double y) { return view->ToViewport(0, {x, y}).toPoint(); }
    // Overwrites prompts.files, so a test must set its own path again after calling this.
    QString ExportedPdf() {
        prompts.files = {home.filePath("quick.pdf")};
        Press("ActQuickExport");
        return PdfText(home.filePath("quick.pdf"));
    }

    QDialog* window = nullptr;
    PageView* view = nullptr;
};

TEST_F(Preview, NavigatorOutlineAndFindMoveThroughThePages) {
    InPreview([&] {
        // Each step starts from the page the last one left. Prior on page 1 and Next on page 5
        // stay where they are.
        for (const auto& [action, page] : {std::pair{"ActPrior", 1},
                                           {"ActNext", 2},
                                           {"ActLast", 5},
                                           {"ActNext", 5},
                                           {"ActPrior", 4},
                                           {"ActFirst", 1}}) {
            Press(action);
            EXPECT_EQ(PageShown(), page) << action;
        }
        // Rows count from 0, so 29 is employee 30.
        Child<QListWidget>(*window, "LstOutline").setCurrentRow(29);
        EXPECT_EQ(PageShown(), 3);

        auto& sought = Child<QLineEdit>(*window, "EdtFind");
        sought.setText("EMPLEADO 6");
        // Case is ignored and part of a text is enough, so both "Empleado 6" on page 1 and
        // "Empleado 60" on page 5 match. The search goes on from page 3 to 5, wraps round to 1 and
        // reaches 5 again.
        for (const int page : {5, 1, 5}) {
            QTest::keyClick(&sought, Qt::Key_Return);
            EXPECT_EQ(PageShown(), page);
        }
        sought.setText("nadie");
        Press("ActFind");
        EXPECT_THAT(prompts.messages, ElementsAre(HasText("nadie")));
    });
}

TEST_F(Preview, ToolsZoomDragAndCopy) {
    InPreview([&] {
        // Page points count from the corner of the paper. The logo is only 15 high, so y = 17
        // falls on it thanks to the top margin.
        EXPECT_EQ(view->viewport()->grab().toImage().pixelColor(At(30, 17)), Qt::darkBlue) << "the logo";
        Press("ActCopyText");
        // The drag starts to the right of the first column, so the line number is not copied.
        // Releasing the button copies the cells with tabs between them.
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, At(35, 38));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, At(200, 40));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "Sueldo básico\t15/03/2026\t$ 1.000,25");

        Press("ActHand");
        const QPoint grip = At(100, 100);
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, grip);
        QTest::mouseMove(view->viewport(), grip - QPoint(0, 50));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, grip - QPoint(0, 50));
        // The same page point now lies 50 pixels higher, as far as the mouse moved.
        EXPECT_EQ(At(100, 100), grip - QPoint(0, 50));

        // Fixes the starting zoom, which otherwise depends on the screen, so that one click leads
        // to 125 %.
        Child<QComboBox>(*window, "CmbZoom").setCurrentText("100 %");
        Press("ActZoomTool");
        QTest::mouseClick(view->viewport(), Qt::LeftButton);
        EXPECT_EQ(Child<QComboBox>(*window, "CmbZoom").currentText(), "125 %");
        Press("ActFitPage");
        EXPECT_TRUE(view->viewport()->rect().contains(QRect(At(0, 0), At(215.9, 279.4))));
    });
}

TEST_F(Preview, OpensWithTheWholeWidthOfThePageInViewOnASmallScreen) {
    InPreview([&] {
        ASSERT_LT(window->width(), 900) << "a screen on which the page does not fit at its own size";
        EXPECT_LT(view->Zoom(), 1);
        // Only a strip 1 high is tested, because fitting the width may leave the foot of the page
        // out of view.
        EXPECT_TRUE(view->viewport()->rect().contains(QRect(At(0, 0), At(215.9, 1))));
    });
}

TEST_F(Preview, PrintsTheRangeAndRefusesOneThatIsNotThere) {
    InPreview([&] {
        // Page 6 is past the end and x is no number, so both give the same error. The last range
        // prints pages 2, 4 and 5, hence the three form feeds below.
        for (const char* range : {"6", "x", "2, 4-5"}) {
            Child<QLineEdit>(*window, "EdtPageRange").setText(range);
            Press("ActPrint");
        }
    });
    EXPECT_THAT(prompts.errors, ElementsAre(HasText("entre 1 y 5"), HasText("entre 1 y 5")));
    const QString text = PdfText(environment.printFolder + "/frxRptSample.pdf");
    EXPECT_EQ(text.count(u'\f'), 3);
    EXPECT_THAT(text, AllOf(HasText("Página: 2"), HasText("Página: 4"), HasText("Página: 5")));
}

TEST_F(Preview, OpensSavedPagesButKeepsItsOwnWhenTheFileIsBad) {
    const QString saved = home.filePath("a.zrp"), bad = home.filePath("b.zrp");
    WriteFile(bad, "zolmar");
    prompts.files = {saved};
    InPreview([&] { Press("ActSave"); });
    // Changed after saving, so "Otra" marks the pages of the second preview and "Compañía Andina"
    // those read from the file.
    layout.ViewNamed("Title").text = "Otra";
    report.Definition.editing = PreviewEditing::Allowed;
    InPreview([&] {
        prompts.files = {bad};
        Press("ActOpen");
        EXPECT_THAT(ExportedPdf(), HasText("Otra"));
        prompts.files = {saved};
        Press("ActOpen");
        EXPECT_THAT(ExportedPdf(), HasText("Compañía Andina"));
        // Pages opened from a file cannot be edited, even though this definition allows editing.
        EXPECT_FALSE(Child<QAction>(*window, "ActEdit").isEnabled());
    });
    EXPECT_THAT(prompts.errors, ElementsAre(HasText("No se pudo abrir")));
}

TEST_F(Preview, EditsOnlyWhereTheDefinitionAllows) {
    InPreview([&] { EXPECT_FALSE(Child<QAction>(*window, "ActEdit").isEnabled()); });
    report.Definition.editing = PreviewEditing::Allowed;
    InPreview([&] {
        Press("ActEdit");
        // The point lies on the amount in the first data row. The click opens an input dialog, so
        // a second InDialog runs inside the first.
        InDialog([&] { QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, At(190, 39)); },
                 [](QDialog& dialog) {
                     static_cast<QInputDialog&>(dialog).setTextValue("$ 7.777,50");
                     dialog.accept();
                 });
        EXPECT_THAT(ExportedPdf(), AllOf(HasText("$ 7.777,50"), Not(HasText("$ 1.000,25"))));
        // The typed "$ 7.777,50" must reach the sheet as the number 7777.5.
        prompts.files = {home.filePath("edited.xlsx")};
        Press("frxXLSXExport1");
    });
    // Under the logo's three rows.
    EXPECT_EQ(RunPython("import openpyxl, sys; print(openpyxl.load_workbook(sys.argv[1]).active['D7'].value)",
                        {home.filePath("edited.xlsx")}),
              "7777.5\n");
}

TEST_F(Preview, PageSetupPreparesAgainAndLosesNothingOffANarrowerPage) {
    InPreview([&] {
        InDialog([&] { Press("ActPageSetup"); },
                 [](QDialog& dialog) {
                     // Narrower than the 195 that the columns take up.
                     Child<QDoubleSpinBox>(dialog, "EdtWidth").setValue(150);
                     Child<QDoubleSpinBox>(dialog, "EdtHeight").setValue(700);
                     dialog.accept();
                 });
        const QString text = ExportedPdf();
        EXPECT_EQ(text.count(u'\f'), 2);
        // The net of the last employee, 60 * 1000.25 - 100.5, printed in the rightmost column,
        // which is the first to be lost on a narrow page.
        EXPECT_THAT(text, HasText("$ 59.914,50"));
    });
    // Page setup changes the pages of this preview and leaves the report's own layout alone.
    EXPECT_EQ(layout.page, kLetterPortrait);
}

TEST_F(Preview, PrintDialogIsUsedWithoutAPrintFolder) {
    // An empty print folder is what makes Print ask through the dialog.
    environment.printFolder.clear();
    InDialog([&] { engine.Print(report); },
             [&](QDialog& dialog) {
                 QPrinter* printer = static_cast<QPrintDialog&>(dialog).printer();
                 // Sends the job to a file, so the test needs no real printer.
                 printer->setOutputFileName(home.filePath("job.pdf"));
                 printer->setPrintRange(QPrinter::PageRange);
                 printer->setFromTo(3, 3);
                 dialog.done(QDialog::Accepted);
             });
    EXPECT_THAT(PdfText(home.filePath("job.pdf")), AllOf(HasText("Página: 3"), Not(HasText("Página: 4"))));
}

TEST_F(Preview, CancellingTheProgressWindowEndsTheRunWithNoOutput) {
    UseScript([](OpenScript& script) {
        script.BeforePrint("Total", [] {
            // Cancels from within the run, as the first group total is about to print. InDialog
            // would not do here, since it passes over the progress window.
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == "frxProgress") Child<QPushButton>(*top, "BtnCancel").click();
        });
    });
    EXPECT_THROW(engine.Print(report), Abort);
    // The folder itself is missing, so the run ended before any output was begun.
    EXPECT_FALSE(QFile::exists(environment.printFolder));
}

using Designer = Preview;

TEST_F(Designer, SavesOnlyWhenAskedAndOnlyWhatCanPrint) {
    // Sends saved designs to a folder of the test's own, from which the file is loaded at the end.
    QSettings(engine.SettingsFile(), QSettings::IniFormat).setValue("DesignFolder", home.filePath("own"));
    const ReportLayout original = layout;
    ReportLayout expected = layout;
    View& title = expected.ViewNamed("Title");
    // Only the left edge moves, from 42 to 50; the other three numbers repeat the listing's, as
    // the test sets EdtLeft alone.
    title = title.At(50, 0, 110, 6).Italic().Centered();
    title.text = "Nueva [.cod_empl]";

    InDialog([&] { engine.DesignReport(report); },
             [&](QDialog& dialog) {
                 auto& picture = static_cast<PageView&>(Child<QAbstractScrollArea>(dialog, "PageView"));
                 QTest::mouseClick(picture.viewport(), Qt::LeftButton, {},
                                   picture.ToViewport(0, {100, 17}).toPoint());
                 EXPECT_EQ(Child<QTreeWidget>(dialog, "TreeObjects").currentItem()->text(0), "Title");
                 // An expression that breaks off after the plus cannot be parsed, so saving is
                 // refused and the layout stays as it was.
                 Child<QPlainTextEdit>(dialog, "EdtText").setPlainText("[1 +]");
                 Child<QPushButton>(dialog, "BtnSave").click();
                 EXPECT_THAT(prompts.errors, ElementsAre(HasText("no es válida")));
                 EXPECT_EQ(layout, original);

                 Child<QPlainTextEdit>(dialog, "EdtText").setPlainText(title.text);
                 Child<QDoubleSpinBox>(dialog, "EdtLeft").setValue(50);
                 Child<QCheckBox>(dialog, "ChkItalic").setChecked(true);
                 Child<QComboBox>(dialog, "CmbAlign").setCurrentText("Centro");
                 Child<QPushButton>(dialog, "BtnSave").click();
                 // Typed after the save, so it is dropped when InDialog rejects the dialog.
                 Child<QPlainTextEdit>(dialog, "EdtText").setPlainText("sin guardar");
             });
    EXPECT_EQ(layout, expected);
    EXPECT_THAT(Transcript(Prepare()), HasText("Nueva 1"));
    // Puts the old layout back, so that the last comparison can pass only through what the file
    // holds.
    layout = original;
    report.LoadFromFile(home.filePath("own/frxRptSample.fr3"));
    EXPECT_EQ(layout, expected);
}

}  // namespace
}  // namespace zolmar
