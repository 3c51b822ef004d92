// One PDF made of the parts that QPdfWriter painted, joined as they come and written without holding
// any part's objects in memory.
#pragma once

#include <QIODevice>
#include <memory>

namespace zolmar {

// Each part's objects are copied to a temporary file as the part is added, renumbered after those of
// the parts before it, and every page is made a child of one page tree. The first part's catalogue and
// information stand for the whole. Streams are copied as they are, never decoded. What is kept until
// the end is the place of each object and the list of the pages: a few bytes a page.
class JoinedPdf {
public:
    JoinedPdf();
    ~JoinedPdf();

    // The file open at `partDescriptor` is a whole PDF, as QPdfWriter writes it: one cross-reference table,
    // no object streams, no encryption. Anything else fails.
    void Add(int partDescriptor);

    // Once every part has been added.
    void Write(QIODevice& out);

private:
    struct Joining;
    std::unique_ptr<Joining> joining_;
};

}  // namespace zolmar
