// The suite's tree data module: a company's organisation trees and the names of their levels.
#pragma once

#include <map>
#include <optional>

#include "platform/data/client_dataset.h"
#include "platform/suite/level_tree_view.h"

namespace zolmar {

class TDtmGnArbol {
public:
    using DoubleClick = std::function<void()>;

    TDtmGnArbol();

    // The trees that AbrirArbol opened: cod_empr, cod_arbo, ide_arbo, nom_arbo, can_nive, cap_fija.
    SClientDataSet QryGnArbol;

    // Also forgets the levels read so far.
    void AbrirArbol(SDCOMConnection& connection, int company, const QString& kind);
    void CargarArbol(SDCOMConnection& connection, LevelTreeView& view, int company, int tree,
                     DoubleClick onDoubleClick, const QString& kind);
    // Loads the tree if the view shows another, and says whether it has that level.
    bool UbicarNodo(SDCOMConnection& connection, LevelTreeView& view, int company, int tree,
                    DoubleClick onDoubleClick, int levelRecord, const QString& kind);
    void LimpiarArbol(LevelTreeView& view);
    // Sets DtfNmbNiv1 to DtfNmbNiv7 of the row being computed: the level and those above it.
    void CalcNomNiveles(SDCOMConnection& connection, SClientDataSet& row, int company, int levelRecord);
    // What a row at that level holds in COD_NIV1 to COD_NIV7: the codes of the level and of those
    // above it, null below it. Empty when that tree of the company has no such level.
    std::optional<VariantArray> LevelCodes(SDCOMConnection& connection, int company, int tree,
                                           int levelRecord);

    // How deep a level of that tree must lie to be chosen: at the bottom when the tree's capture
    // mark is "N", otherwise anywhere from level 1 down.
    int CaptureLevel(int tree);

private:
    struct Levels {
        QHash<int, std::vector<LevelNode>> byTree;
        QHash<int, LevelNode> byRecord;
        QHash<int, int> treeOf;  // by record
    };
    const Levels& LevelsOf(SDCOMConnection& connection, int company, const QString& kind);

    QString kind_ = "BI";
    std::map<std::pair<int, QString>, Levels> levels_;
};

}  // namespace zolmar
