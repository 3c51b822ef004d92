// Lays employees' blocks out two by two, in lines of fixed-width text.
#pragma once

#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace zolmar::vexora {

// The text in exactly `width` columns, to the right and to the left; a longer one loses its end.
QString InsertaBlancos(int width, const QString& text);
QString LlenarBlancos(int width, const QString& text);

struct SheetEntry {
    QString NomConc;
    double ValConc;
};

struct SheetBlock {
    QStringList heading;  // the employee and the position
    std::vector<SheetEntry> lArrDeve, lArrDedu;
};

class SheetLayout {
public:
    using LineWriter = std::function<void(const QString&)>;

    explicit SheetLayout(LineWriter write) : write_(std::move(write)) {}

    // A left block waits for its neighbour; a right one writes the pair.
    void Add(const SheetBlock& block);
    // Adds the sheet's last block and writes what is pending.
    void Finish(const SheetBlock& block);

private:
    void LayOut(const SheetBlock& block, bool last);
    void MoveToNextColumn(bool last);
    void PutHeading(const SheetBlock& block);
    void Put(const QString& line);
    void WriteLines();

    LineWriter write_;
    std::array<QString, 19> lArrLine;
    int line_ = 0;
    bool rightSide_ = false;
    bool anyPairWritten_ = false;
};

}  // namespace zolmar::vexora
