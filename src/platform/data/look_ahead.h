// While a report walks the rows of its master, the look-ups that it asks for each row are watched.
// One whose parameters follow the row, each always one of the row's fields or always the same value,
// is then foreseen for the rows ahead, so that the server may read those answers before they are
// needed. A wrong guess costs only the server's work: an answer serves only the very same question.
#pragma once

#include <QHash>
#include <deque>
#include <optional>
#include <vector>

#include "platform/data/app_server.h"

namespace zolmar {

class SClientDataSet;

class LookAhead {
public:
    // Watches the look-ups asked on the master's connection, unless another LookAhead does already.
    explicit LookAhead(SClientDataSet& master);
    ~LookAhead();
    LookAhead(const LookAhead&) = delete;
    LookAhead& operator=(const LookAhead&) = delete;

    // The dataset is about to ask its question.
    void Saw(const SClientDataSet& lookUp) noexcept;

private:
    // Where one parameter's value may come from: those that gave it every time so far.
    struct Sources {
        std::vector<int> fields;  // of the master
        std::optional<Variant> constant;
    };
    struct Pattern {
        LookUp lookUp;
        std::vector<Sources> sources;
        VariantArray firstValues;
        bool varied = false;
        VariantArray lastAsked;
        VariantArray lastForeseen;
        // Once foreseen: the rows of its questions not yet passed, how many were passed and how many
        // questions were asked meanwhile. One asked for only a few of the rows is foreseen no more.
        std::deque<int> foreseenRows;
        int passed = 0;
        int asked = 0;
        bool seldom = false;
        // Nor one whose answers the server mostly has already, such as a name from a short list.
        bool known = false;
    };

    Pattern NewPattern(const SClientDataSet& lookUp, int row, const VariantArray& values);
    // Keeps the sources that gave these values at this row.
    void Learn(Pattern& pattern, int row, const VariantArray& values);
    static bool Follows(const Pattern& pattern);
    void CountPassed(Pattern& pattern, int row);
    // Foresees the rows after this one, as far as a window of questions.
    void ForeseeFrom(int row, std::vector<LookUp>& lookUps);
    void Add(Pattern& pattern, int row, std::vector<LookUp>& lookUps);
    // Tells the server, and judges each pattern by how many of its questions the server reads.
    void Tell(const std::vector<LookUp>& lookUps);

    SClientDataSet& master_;
    bool watching_ = false;
    bool blind_ = false;                                    // nothing more is foreseen
    QHash<std::pair<QString, QString>, Pattern> patterns_;  // by provider and statement
    std::vector<Pattern*> askers_;                          // of each look-up being foreseen
    int lastRow_ = -1;
    int foreseenTo_ = -1;  // the last row foreseen
    int renewAt_ = 0;      // the row at which to foresee farther
};

}  // namespace zolmar
