#include "platform/data/name_index.h"

#include <gtest/gtest.h>

namespace zolmar {
namespace {

// Enough names to make the table grow several times, with names that differ only in their last letter.
TEST(NameIndex, FindsEveryNameInAnyCaseAndOnlyThose) {
    NameIndex index;
    QStringList names;
    for (int number = 0; number < 300; ++number) names << QString("cod_%1x").arg(number);
    for (int at = 0; at < names.size(); ++at) index.Add(names[at], at);
    index.Add("COD_7X", 999);  // the first position given stays
    for (int at = 0; at < names.size(); ++at) {
        EXPECT_EQ(index.Find(names[at].toUpper()), at);
        EXPECT_EQ(index.Find(QAnyStringView(names[at].toLatin1().constData())), at);
    }
    for (const char* absent : {"cod_300x", "cod_7", "cod_7xx", "", "cód_7x"})
        EXPECT_EQ(index.Find(absent), -1);
    index.Clear();
    EXPECT_EQ(index.Find("cod_7x"), -1);
    index.Add("nom_conc", 3);
    EXPECT_EQ(index.Find("NOM_CONC"), 3);
}

}  // namespace
}  // namespace zolmar
