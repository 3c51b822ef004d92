/*
 * Lays small reports out on a tiny page and compares what was printed, in reading order, with one
 * line of text in which a bar parts the pages. A test fills layout with bands, may hook handlers
 * to them through UseScript, and then calls Prepare or Printed, so both must be in place before
 * the run. Where position or style matters, an item is found by its text and its box checked in
 * millimetres. Signatures does the same for a rich text box filled from a file.
 */
#include <QFile>

#include "platform/report/sample_report.h"
#include "platform/runtime/files.h"

namespace zolmar {
namespace {

// A page of five lines of 10 mm, and three rows of employee 1 and two of employee 2.
class Bands : public SampleReport {
protected:
    // The amounts double from row to row, 1, 2, 4, 8 and 16, so a sum tells which rows went into
    // it: 7 is employee 1, 24 is employee 2 and 31 is the whole report.
    Bands() {
        layout.page = {100, 70};
        for (const auto& [employee, name] : {std::pair{1, "a"}, {1, "b"}, {1, "c"}, {2, "d"}, {2, "e"}})
            AddRow(employee, name, 1 << rows.RecordCount());
    }

    static View Line(const QString& text) { return Memo(text).At(0, 0, 38, 10); }
    static Band Data() { return DataBand("Data", "Rows").Add(Line("[.nom_conc]")); }
    static Band Group() { return GroupHeader("Group", "cod_empl").Add(Line("G[.cod_empl]")); }
    static Band Total(const QString& text) { return GroupFooter("Total", "Group").Add(Line(text)); }
    QString Printed() { return Transcript(Prepare()); }
};

TEST_F(Bands, NestedGroupsCloseOnTheirLastRowWithTheirOwnSums) {
    layout.page.height = 300;
    // The inner condition is false for a and true from b on. It does not change between c and d,
    // so the inner group closes there because the outer one does; otherwise its last sum would be
    // 30 instead of 24.
    layout.bands = {TitleBand().Add(Line("T")),
                    Group(),
                    GroupHeader("Inner", ".val_acum > 1"),
                    Data(),
                    GroupFooter("InnerTotal", "Inner").Add(Line("([SUM(.val_acum)])")),
                    Total("last=[.nom_conc]").Child("Net"),
                    ChildBand("Net").Add(Line("net=[SUM(<Rows.\"val_acum\">)]")),
                    SummaryBand().Add(Line("all=[SUM(.val_acum)]/[COUNT(Data)]"))};
    EXPECT_EQ(Printed(), "T G1 a (1) b c (6) last=c net=7 G2 d e (24) last=e net=24 all=31/5");
}

TEST_F(Bands, HiddenRowsRunTheirHandlersAndCountOnlyWhereAsked) {
    layout.bands = {
        Data().Child("Note"), ChildBand("Note").Add(Line("n")),
        SummaryBand().Add(Line("[total] [SUM(.val_acum)] [SUM(.val_acum, Data, 1)] [COUNT(Data)]"))};
    UseScript([](OpenScript& script) {
        script.Expose("total", script.total);
        script.BeforePrint("Data", [&] { script.SetVisible("Data", script.Value("nom_conc") == "b"); });
        script.AfterPrint("Data", [&] { script.total += 100; });
    });
    // 500 is 100 for each of the five rows, so AfterPrint runs for hidden rows too. The plain sum
    // takes b's 2 alone; the third argument 1 brings the hidden rows in, giving 31.
    EXPECT_EQ(Printed(), "b n 500 2 31 1");
    EXPECT_EQ(Printed(), "b n 500 2 31 1") << "a second run starts afresh";
}

TEST_F(Bands, ReprintedHeadersDoNotRunTheirHandlersAgain) {
    layout.bands = {ColumnHeads().Add(Line("H")), Group().Reprinted(), Data(), Total("=[total]"),
                    PageFooter().Add(Line("p[Page#]"))};
    UseScript([](OpenScript& script) {
        script.Expose("total", script.total);
        script.BeforePrint("Group", [&] { script.total = 0; });
        script.BeforePrint("Data", [&] { script.total += script.Value("val_acum").AsFloat(); });
    });
    // If the reprinted header ran its handler, total would restart at 0 on page 2 and print =4
    // instead of =7, and page 4 would print =0 instead of =24.
    EXPECT_EQ(Printed(), "H G1 a b p1 | H G1 c =7 p2 | H G2 d e p3 | H G2 =24 p4");
}

TEST_F(Bands, GroupOnANewPageLeavesNoBlankPageAndItsPageHeaderSeesItsRow) {
    layout.page.height = 300;
    layout.bands = {PageHeader().Add(Line("P[.cod_empl]")), ColumnHeads().Add(Line("H")), Group().OnNewPage(),
                    Data()};
    // The first group is already at the top of a page and adds none. P2 shows that the position is
    // on the new group's row before the page header is printed.
    EXPECT_EQ(Printed(), "P1 H G1 a b c | P2 H G2 d e");
    UseScript([](OpenScript& script) { script.BandNamed("Group").condition = "fec_acum"; });
    EXPECT_EQ(Printed(), "P1 H G1 a b c d e");
}

TEST_F(Bands, HeadingsAndChildrenAreNotPartedFromWhatFollows) {
    layout.bands = {Group(), Data()};
    // A fifth line is free after c, but G2 would stand there without a row, so it moves on with d.
    EXPECT_EQ(Printed(), "G1 a b c | G2 d e");
    layout.bands = {Data().Child("Note"), ChildBand("Note").Add(Line("n"))};
    EXPECT_EQ(Printed(), "a n b n | c n d n | e n");
}

TEST_F(Bands, ColumnsAreFilledOneAfterTheOther) {
    layout.page = {100, 60, 10, 2};
    layout.bands = {PageHeader().Add(Line("P")), ColumnHeads().Add(Line("H")), Data()};
    const PreparedPages pages = Prepare();
    EXPECT_EQ(Transcript(pages), "P H a b H c d | P H e");
    // Two columns share the 80 mm between the margins, so c lies at 10 + 40, and below the page
    // header and the repeated column heads at 10 + 10 + 10.
    EXPECT_EQ(ItemWith(pages.Page(0), "c").box.topLeft(), QPointF(50, 30));
}

TEST_F(Bands, ScriptPrintsBandsOnDemandAndMovesThePosition) {
    layout.page.height = 120;
    layout.bands = {Data(), ChildBand("Extra").Add(Line("").Named("Text")), SummaryBand().Add(Line("end"))};
    UseScript([](OpenScript& script) {
        script.SetText("Text", "[x]");
        script.BeforePrint("Data", [&] {
            if (script.Value("nom_conc") == "d") script.ShowBand("Extra");
        });
        // Leaves just the 10 mm that the summary needs. The six lines before it end at 70 with 40
        // mm free, so it starts at 100 and ends at 110, above the bottom margin.
        script.BeforePrint("ReportSummary1",
                           [&] { script.SetCurY(script.CurY() + script.FreeSpace() - 10); });
    });
    const PreparedPages pages = Prepare();
    EXPECT_EQ(Transcript(pages), "a b c [x] d e end");
    EXPECT_EQ(ItemWith(pages.Page(0), "end").box.bottom(), 110);
}

TEST_F(Bands, SecondPassPrintsTotalsAheadOfTheirRows) {
    layout.bands = {GroupHeader("Group", "cod_empl").Add(Line("").Named("Ahead")), DataBand("Data", "Rows"),
                    GroupFooter("Total", "Group")};
    report.Definition.twoPasses = true;
    UseScript([](OpenScript& script) {
        const auto key = [&] { return script.Value("cod_empl").AsString(); };
        script.BeforePrint("Group", [&, key] { script.SetText("Ahead", script.Stored(key()).AsString()); });
        script.BeforePrint("Data", [&] { script.total += script.Value("val_acum").AsFloat(); });
        // The first pass stores 7 under 1 and 24 under 2, for the headers to print in the second.
        // Setting total back to 0 keeps a group's sum out of the next group and the next pass.
        script.BeforePrint("Total", [&, key] { script.Store(key(), std::exchange(script.total, 0)); });
    });
    EXPECT_EQ(Printed(), "7 24");
}

TEST_F(Bands, GrowingTextPushesWhatIsBelowAndSplitsOverPages) {
    QStringList lines;
    for (int line = 1; line <= 30; ++line) lines << QString::number(line);
    layout.bands = {
        DataBand("Data", "")
            .Add({Memo(lines.join("\r\n")).At(0, 0, 50).Growing().Framed(), SubReport("Part", 20, 4)}),
        ChildBand("Part").Add(Line("below")), PageFooter().Add(Line("F"))};
    const PreparedPages pages = Prepare();
    // 40 mm hold twelve lines of 8 points.
    EXPECT_EQ(Transcript(pages), lines.mid(0, 12).join(' ') + " F | " + lines.mid(12, 12).join(' ') +
                                     " F | " + lines.mid(24).join(' ') + " below F");
    const PreparedPage last = pages.Page(2);
    EXPECT_GE(ItemWith(last, "below").box.top(), ItemWith(last, "30").box.bottom());
    EXPECT_EQ(ItemWith(last, "below").box.left(), 30);
}

TEST_F(Bands, TextTooLongWrapsOrShrinksButAnAmountStaysWhole) {
    // Both texts are too wide for their 14 mm. The words part at a space, seen as the line
    // separator U+2028, and keep their size of 8; the amount stays on one line in a smaller font.
    layout.bands = {TitleBand().Add(
        {Memo("uno dos tres").At(0, 0, 14, 8), Memo("[1234567.5]").Format("%2.2m").At(0, 8, 14, 8)})};
    const PreparedPages pages = Prepare();
    const PreparedPage page = pages.Page(0);
    EXPECT_THAT(TextsOf(page), testing::ElementsAre("uno dos\u2028tres", "$ 1.234.567,50"));
    EXPECT_EQ(pages.Styles[page[0].style].size, 8);
    EXPECT_LE(Typesetter().Width(page[1].text, pages.Styles[page[1].style]), 14);
}

TEST_F(Bands, Expressions) {
    report.AddFunction("Function Join(a: String; b: Boolean):String;");
    report.OnUserFunction = [](const QString&, const VariantArray& arguments) {
        return arguments.empty() ? "none" : arguments[0].AsString() + (arguments[1].AsBoolean() ? "+" : "-");
    };
    report.OnGetValue = [](const QString& name, Variant& value) {
        if (name == "flag") value = "S";
        if (name == "symbol") value = "$";
    };
    // The first sum is 2 + 12 - 2.5 + 1 = 12.5. IIF works out just the branch it takes, so 1 / 0
    // does no harm, and a bracket inside quotes does not end the expression. An amount beside a
    // currency symbol still gives the item its number, while words such as No. leave it without
    // one.
    const struct {
        QString text, format, shown;
        Variant value;
    } cases[] = {
        {"[2 + 3 * 4 - 10 / (2 + 2) - -1]", "", "12,5", 12.5},
        {"[IIF(<flag> = 'S', 'it''s]', 1 / 0)] [unknown].", "", "it's] ."},
        {"[IIF(<Rows.\"val_acum\">>=1 and not (1 <> 1) or False, 'y', 'n')]", "", "y"},
        {"[join(<flag>, True)] [Join] [JOIN()] [open", "", "S+ none none [open"},
        {"[symbol] [.val_acum * 1234.5] ", "#,##0.00", "$ 1.234,50 ", 1234.5},
        {"No. [.cod_empl]", "%2.2f", "No. 1,00"},
        {"[.fec_acum]", "dd mmmm yyyy", "15 marzo 2026", DateTime(2026, 3, 15)},
        {"[DATE] [TIME]", "%2.2n", "31/03/2026 10:30:00"},
    };
    for (const auto& each : cases) {
        layout.bands = {TitleBand().Add(Memo(each.text).At(0, 0, 80).Format(each.format)),
                        DataBand("Data", "Rows")};
        EXPECT_EQ(ItemWith(Prepare().Page(0), each.shown).value, each.value) << each.text.toStdString();
    }
}

TEST_F(Bands, FaultsEndTheRunWithTheirMessageAndTheNextRunWorks) {
    // Some faults lie in an expression, such as 5000 open parentheses, others in the layout: a
    // band that is its own child would print without end, and a header of 60 mm does not fit in
    // the 50 between the margins.
    const std::pair<Band, QString> cases[] = {
        {TitleBand().Add(Line("[1 +]")), "'1 +' no es válida"},
        {TitleBand().Add(Line("[" + QString(5000, '(') + "]")), "no es válida"},
        {TitleBand().Add(Line("[Other.\"x\"]")), "conjunto de datos 'Other'"},
        {TitleBand().Add(Line("[Missing(1)]")), "'Missing' no está declarada"},
        {TitleBand().Add(Picture("broken").At(0, 0, 9, 9)), "imagen"},
        {TitleBand("Loop").Child("Loop"), "se imprime a sí misma"},
        {PageHeader().Height(60), "no caben"},
        {GroupHeader("Group", "cod_emp"), "cod_emp"},
    };
    report.OnGetValue = [](const QString&, Variant& value) { value = QByteArray("no image"); };
    for (const auto& [band, message] : cases) {
        layout.bands = {band, Data()};
        EXPECT_THAT([&] { Prepare(); }, FailsWith(message));
    }
    // A run that ends in an exception must still give the data set its controls back.
    EXPECT_FALSE(rows.ControlsDisabled());
    layout.bands = {Data()};
    EXPECT_EQ(Printed(), "a b c d e");
}

TEST_F(Bands, FileCacheIsPrivateGivesTheSamePagesAndIsRemoved) {
    layout.bands = {Group(), Data()};
    const QString inMemory = Printed();
    report.UseFileCache = true;
    QString file;
    {
        const PreparedPages pages = Prepare();
        file = pages.CacheFile();
        EXPECT_EQ(Transcript(pages), inMemory);
        // Qt reports the owner's rights twice, as owner and as current user. Comparing the whole
        // set also proves that the group and others have none.
        EXPECT_EQ(QFile::permissions(file),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    }
    EXPECT_FALSE(QFile::exists(file));
}

class Signatures : public SampleReport {
protected:
    PreparedPages Showing(const QByteArray& contents) {
        const QString path = home.filePath("firmas");
        WriteFile(path, contents);
        layout.bands = {TitleBand().Add(RichText("Box", 0, 0, 150)).Gap(5),
                        SummaryBand().Add(Memo("end").At(0, 0, 20))};
        UseScript([path](OpenScript& script) { script.LoadRichText("Box", path); });
        return Prepare();
    }
};

TEST_F(Signatures, RtfKeepsItsTabsAlignmentStylesAndAccents) {
    // RTF measures lengths in twentieths of a point and fonts in half points: 2835 is 50 mm, fs20
    // is 10 points and fs28 is 14. One accent comes as a byte of the code page, the other as
    // Unicode 241, whose fallback ? must be skipped.
    const PreparedPages pages = Showing(
        R"({\rtf1\ansi{\fonttbl{\f0\fswiss Arial;}}{\*\generator x}\pard\tx2835\fs20 Elabor\'f3\tab {\b Mu\u241?oz}\par )"
        R"(\pard\qr\i\ul\fs28 Gerente\i0\ulnone\par)"
        R"(\trowd\cellx2835\cellx5670\pard\intbl Uno\par Dos\cell Tres\cell\row})");
    const PreparedPage page = pages.Page(0);
    EXPECT_EQ(Transcript(pages), "Elaboró Muñoz Gerente Uno Tres Dos end");
    EXPECT_NEAR(ItemWith(page, "Muñoz").box.left(), 10 + 50, 0.1);
    EXPECT_EQ(pages.Styles[ItemWith(page, "Muñoz").style], (ViewStyle{.size = 10, .bold = true}));
    EXPECT_NEAR(ItemWith(page, "Gerente").box.right(), 10 + 150, 0.1);
    EXPECT_EQ(pages.Styles[ItemWith(page, "Gerente").style],
              (ViewStyle{.size = 14, .italic = true, .underline = true}));
    EXPECT_NEAR(ItemWith(page, "Tres").box.left() - ItemWith(page, "Dos").box.left(), 50, 0.1);
    EXPECT_GT(ItemWith(page, "end").box.top(), ItemWith(page, "Dos").box.bottom());
}

TEST_F(Signatures, PlainTextPrintsAsItStandsAndNothingTakesNoRoom) {
    EXPECT_EQ(Transcript(Showing("Revis\xf3   [a]\r\n____\r\n")), "Revisó   [a] ____ end");
    // An empty file takes away the box and its gap of 5 as well, leaving the next band at the top
    // margin.
    EXPECT_EQ(ItemWith(Showing("").Page(0), "end").box.top(), 10);
    // RTF cut off inside an escape, with its groups still open, prints nothing and raises no
    // error.
    EXPECT_EQ(Transcript(Showing(R"({\rtf1 {{corto\row\cell\row\'f)")), "end");
}

}  // namespace
}  // namespace zolmar
