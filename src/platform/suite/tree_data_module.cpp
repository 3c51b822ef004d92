/*
 * Reads the trees of a company and the levels within them, and answers questions about where a
 * level lies. The levels of one company and kind are fetched in a single query and kept in three
 * indexes: by tree for the view, by record for climbing to the parents, and from record to tree.
 * AbrirArbol sets the kind that the name and code lookups use afterwards and empties those
 * indexes, so it comes before them whenever the kind is not the default.
 */
#include "platform/suite/tree_data_module.h"

#include "platform/runtime/text.h"

namespace zolmar {
namespace {

constexpr int kNamedLevels = 7;
constexpr const char* kProvider = "DtsPTemporal";

constexpr const char* kTrees =
    "SELECT COD_EMPR, COD_ARBO, IDE_ARBO, NOM_ARBO, CAN_NIVE, CAP_FIJA FROM GN_ARBOL"
    " WHERE COD_EMPR = :P_COD_EMPR AND IDE_ARBO = :P_IDE_ARBO ORDER BY COD_ARBO";

// GN_ANIVE places the levels of GN_NIVEL in their trees.
constexpr const char* kNodes =
    "SELECT A.COD_ARBO, A.RMT_ANIV, A.RMT_ANTE, A.NUM_NIVE, A.COD_NIVE, N.NOM_NIVE FROM GN_ANIVE A"
    " LEFT JOIN GN_NIVEL N ON N.COD_EMPR = A.COD_EMPR AND N.COD_ARBO = A.COD_ARBO"
    " AND N.IDE_ARBO = A.IDE_ARBO AND N.NUM_NIVE = A.NUM_NIVE AND N.COD_NIVE = A.COD_NIVE"
    " AND N.IDE_NIVE = A.IDE_NIVE"
    " WHERE A.COD_EMPR = :P_COD_EMPR AND A.IDE_ARBO = :P_IDE_ARBO"
    " ORDER BY A.NUM_NIVE, A.COD_NIVE, A.RMT_ANIV";

// Visits the level and those above it, up to level 1. Each step must lead to a higher level, so a
// loop in the table ends the walk.
void ClimbFrom(const QHash<int, LevelNode>& nodes, int levelRecord,
               const std::function<void(const LevelNode&)>& visit) {
    // Starting one past the deepest named level makes a node deeper than 7 end the walk before any
    // visit. From depth 3 the visits go 3, 2, 1, and a parent record that is not in the table
    // stops them early.
    int below = kNamedLevels + 1;
    for (auto node = nodes.find(levelRecord); node != nodes.end() && node->depth > 0 && node->depth < below;
         node = nodes.find(node->parent)) {
        visit(*node);
        below = node->depth;
    }
}

}  // namespace

TDtmGnArbol::TDtmGnArbol() : QryGnArbol({.name = "QryGnArbol", .provider = kProvider, .statement = kTrees}) {}

void TDtmGnArbol::AbrirArbol(SDCOMConnection& connection, int company, const QString& kind) {
    // Any reference that LevelsOf gave out earlier is dangling after this.
    levels_.clear();
    kind_ = kind;
    QryGnArbol.RemoteServer = &connection;
    QryGnArbol.Reopen({company, kind});
}

void TDtmGnArbol::CargarArbol(SDCOMConnection& connection, LevelTreeView& view, int company, int tree,
                              DoubleClick onDoubleClick, const QString& kind) {
    // A tree without levels yields an empty list here, not an error.
    view.ShowTree({company, tree, kind}, LevelsOf(connection, company, kind).byTree.value(tree));
    view.OnDblClick = std::move(onDoubleClick);
}

bool TDtmGnArbol::UbicarNodo(SDCOMConnection& connection, LevelTreeView& view, int company, int tree,
                             DoubleClick onDoubleClick, int levelRecord, const QString& kind) {
    // The empty handler is only a placeholder, since the next line sets the real one whether or
    // not the tree was loaded.
    if (!view.Shows({company, tree, kind})) CargarArbol(connection, view, company, tree, {}, kind);
    view.OnDblClick = std::move(onDoubleClick);
    return view.FocusLevel(levelRecord);
}

void TDtmGnArbol::LimpiarArbol(LevelTreeView& view) {
    view.Empty();
}

void TDtmGnArbol::CalcNomNiveles(SDCOMConnection& connection, SClientDataSet& row, int company,
                                 int levelRecord) {
    // Only the fields from the level's depth upward are set; for a level at depth 2, DtfNmbNiv3 to
    // DtfNmbNiv7 are left untouched.
    ClimbFrom(LevelsOf(connection, company, kind_).byRecord, levelRecord, [&row](const LevelNode& node) {
        row["DtfNmbNiv" + QString::number(node.depth)].SetValue(node.name);
    });
}

std::optional<VariantArray> TDtmGnArbol::LevelCodes(SDCOMConnection& connection, int company, int tree,
                                                    int levelRecord) {
    const Levels& levels = LevelsOf(connection, company, kind_);
    const QHash<int, LevelNode>& nodes = levels.byRecord;
    // The default of -1 stands for an unknown record, so that a missing level and a level of
    // another tree both end here.
    if (levels.treeOf.value(levelRecord, -1) != tree) return std::nullopt;
    VariantArray codes(kNamedLevels, Variant::Null());
    // Depths count from 1 and the array from 0: a level at depth 2 fills codes[1], its parent
    // codes[0], and the other five stay null.
    ClimbFrom(nodes, levelRecord, [&codes](const LevelNode& node) { codes[node.depth - 1] = node.code; });
    return codes;
}

int TDtmGnArbol::CaptureLevel(int tree) {
    // Searches the trees that AbrirArbol opened. A tree that is not among them gives 1, as does
    // any mark other than "N".
    const bool bottomOnly = QryGnArbol.Locate("cod_arbo", {tree}) && QryGnArbol["cap_fija"].AsString() == "N";
    return bottomOnly ? QryGnArbol["can_nive"].AsInteger() : 1;
}

// Read once for all trees, because every row shown asks for up to seven names.
const TDtmGnArbol::Levels& TDtmGnArbol::LevelsOf(SDCOMConnection& connection, int company,
                                                 const QString& kind) {
    // The key is the company and kind, not the connection. Insertions into a std::map leave its
    // other entries in place, so references to them survive later reads.
    if (const auto known = levels_.find({company, kind}); known != levels_.end()) return known->second;
    SClientDataSet rows({.name = "QryGnAnive", .provider = kProvider, .statement = kNodes}, &connection);
    Levels levels;
    for (rows.Reopen({company, kind}); !rows.Eof(); rows.Next()) {
        const LevelNode node{rows["RMT_ANIV"].AsInteger(), rows["RMT_ANTE"].AsInteger(),
                             rows["NUM_NIVE"].AsInteger(), rows["COD_NIVE"].AsInteger(),
                             Trim(rows["NOM_NIVE"].AsString())};
        // The query sorts by NUM_NIVE first, so within each tree the higher levels come before
        // those below them.
        levels.byTree[rows["COD_ARBO"].AsInteger()].push_back(node);
        levels.byRecord.insert(node.record, node);
        levels.treeOf.insert(node.record, rows["COD_ARBO"].AsInteger());
    }
    // Stored only after the whole read, so a query that throws leaves no partial entry behind.
    return levels_[{company, kind}] = std::move(levels);
}

}  // namespace zolmar
