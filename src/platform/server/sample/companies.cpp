/*
 * Describes the sample's seven companies and writes the settings and pay calendar of one of them.
 * Companies() fixes what sets them apart, such as country, tax number, flags and size, and
 * WriteCompany derives the rows from that, with some settings tied to a company's code. Amounts
 * are kept in Colombian pesos until Money() converts them. Months before kPreRunMonth are marked
 * as paid, and the calendar runs on for years after it.
 */
#include "platform/server/sample/companies.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <cmath>

namespace zolmar::sample {
namespace {

// Three months is the least that gives a company a history month, by IsHistory().
constexpr SampleSize kSmallCompany{.employees = 12, .months = 3};
// So that a row dated today finds its period.
const QDate kCalendarEnd(2032, 1, 1);

// A sun behind two mountains. It has no letters: fonts need a display.
QByteArray Logo() {
    QImage image(480, 150, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF2, 0xB1, 0x34));
    painter.drawEllipse(QPoint(235, 62), 52, 52);
    painter.setBrush(QColor(0x4C, 0x9A, 0x6A));
    painter.drawPolygon(QPolygon{{170, 140}, {315, 45}, {460, 140}});
    painter.setBrush(QColor(0x1F, 0x4E, 0x79));
    painter.drawPolygon(QPolygon{{20, 140}, {150, 20}, {290, 140}});
    // The painter must let go of the image before the image is encoded.
    painter.end();

    QBuffer file;
    image.save(&file, "PNG");
    return file.data();
}

void WriteSettings(Database& database, const Company& company) {
    const auto insert = [&](const QString& table, const QString& columns, const VariantArray& row) {
        Insert(database, table, columns, company.Key(), {row});
    };
    // Gives `value` to the one company with that code and `otherwise`, null by default, to the
    // rest.
    const auto only = [&](CompanyCode code, const Variant& value,
                          const Variant& otherwise = Variant::Null()) {
        return company.code == code ? value : otherwise;
    };
    // The listings read the number from nit_empr, and the slips of a company abroad from rif_empr.
    const double taxNumber =
        company.foreignTaxNumber.isEmpty() ? 900'456'122 + company.code : company.foreignTaxNumber.toDouble();
    // The tax number is a double because a foreign one can have 14 digits, too many for an int but
    // still exact in a double.
    insert("gn_empre", "nom_empr nit_empr rif_empr hom_noni pai_empr cod_mone cod_difl ide_alnu bmp_repo",
           {company.name, taxNumber, company.foreignTaxNumber, company.country.taxLabel, company.country.code,
            company.country.code, +company.code, "N", only(kMainCompany, Logo())});
    insert("nm_eparc", "man_auto", {only(kFlaggedCompany, "S", "N")});
    insert("pe_confi", "cod_proe agr_conc cod_prot",
           {only(kFlaggedCompany, +kProvisionsPrototype, 0), only(kUnionCompany, "S", "N"),
            only(kUnionCompany, +kOwnLinePrototype)});
    insert("gn_pazol", "usa_rftp usa_basd arc_phat",
           {"N", "N", only(kPensionCompany, R"(C:\Zolmar\Desprendibles)")});
    insert("gn_webse", "tip_serv wes_urlu", {"M", R"(C:\Zolmar\Documentos)"});
    // Their product caps the contribution base, at about 25 minimum wages.
    insert("nm_epard", "uvt_valo", {company.Money(52'374)});
    // A count of the units priced above, not money, so it is not converted: 52'374 x 836 is
    // 43'784'664 pesos, against a minimum wage of 1'750'905.
    insert("nm_param", "ibc_maxi", {836});
    // This table names its company column emp_vari, so the constants are spelt out here in place
    // of Key().
    Insert(database, "gn_digif", "cod_vari val_vari",
           {{"pai_vari", 0}, {"emp_vari", +company.code}, {"tip_dato", "S"}}, company.flags);
}

void WritePeriods(Database& database, const Company& company) {
    RowWriter periods(database, "nm_perio",
                      "cod_pare fec_desd fec_hast num_peri num_mese per_mese per_cier blo_liqu blo_nove",
                      company.Key());
    // The end is exclusive: the last month written is December 2031. A company of three months
    // starts in January 2026 and gets 72 months, so 144 rows.
    for (QDate month = company.FirstMonth(); month < kCalendarEnd; month = month.addMonths(1)) {
        const char* paid = month < kPreRunMonth ? "S" : "N";
        // For February 2026 the second half runs from the 16th to the 28th and is number 4 of the
        // year.
        for (const Fortnight period : {Fortnight{month, 1}, Fortnight{month, 2}})
            periods.Add({1, DateTime(period.From()), DateTime(period.To()), period.NumberInYear(),
                         month.month(), period.half, paid, paid, company.IsHistory(month) ? "S" : "N"});
    }
    periods.Flush();
}

}  // namespace

// Rounds to whole pesos at home and to hundredths abroad: 1'750'905 pesos at 0.2437 are
// 426'695.5485, which becomes 426'695.55.
double Company::Money(double pesos) const {
    return country.code == 1 ? std::round(pesos) : std::round(pesos * country.perPeso * 100) / 100;
}

std::vector<Company> Companies(SampleSize mainSize) {
    const Country colombia{1, "PESO COLOMBIANO", "$", {}, 1};
    // The small companies never reach further back than the main one. If that has one or two
    // months, so do they, and then none has a history month.
    const SampleSize small{kSmallCompany.employees, std::min(kSmallCompany.months, mainSize.months)};
    const std::vector<VariantArray> manyFlags{{"Z0000008", "S"}, {"Z0000017", "S"}, {"Z0000191", "S"},
                                              {"Z0000224", "S"}, {"Z0000238", "5"}, {"Z0000241", "S"},
                                              {"Z0000305", "S"}};
    return {
        {kMainCompany, "ALIMENTOS LA CORDILLERA S.A.S.", colombia, {}, {}, mainSize},
        {kChileanCompany,
         "FRUTAS DEL MAULE SPA",
         {4, "PESO CHILENO", "CLP$", "RUT", 0.2437},
         "765432103",
         {},
         small},
        {kMexicanCompany,
         "MOLINOS DEL BAJÍO S.A. DE C.V.",
         {5, "PESO MEXICANO", "MX$", "RFC", 0.00483},
         "101020304051",
         {},
         small},
        {kHonduranCompany,
         "CAFÉS DE COPÁN S. DE R.L.",
         {18, "LEMPIRA", "L", "RTN", 0.00691},
         "14019001234567",
         {},
         small},
        {kFlaggedCompany, "SERVICIOS LOGÍSTICOS DEL CAFÉ S.A.", colombia, {}, manyFlags, small},
        {kPensionCompany,
         "FONDO PENSIONAL LA CORDILLERA",
         colombia,
         {},
         {{"Z0000143", "S"}, {"Z0000191", "N"}},
         small},
        {kUnionCompany, "EMPAQUES DEL MAGDALENA LTDA.", colombia, {}, {{"Z0000070", "S"}}, small},
    };
}

void WriteCompany(Database& database, const Company& company) {
    WriteSettings(database, company);
    WritePeriods(database, company);
}

}  // namespace zolmar::sample
