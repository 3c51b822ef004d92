/*
 * Exercises a linked list and a second list that mirrors a stretch of it, its window. Both work on
 * the same nodes, so an insertion or deletion through one can show in the other, and bookmarks
 * must follow. The letters of both lists are compared after each group of changes.
 */
#include "sql/parser/double_list.h"
#include "support/matchers.h"

namespace zolmar::vexora {
namespace {

ListItem Letter(char letter) {
    return std::make_shared<char>(letter);
}

// A null item is written as '_', so it can be told from an item that is absent.
std::string Letters(const TqpDoubleList& list) {
    std::string letters;
    for (const auto& item : list.ItemsAs<char>()) letters += item ? *item : '_';
    return letters;
}

// "abcd", with a strict window on "bc" and the owner's cursor on "c".
struct LinkedList : testing::Test {
    LinkedList() {
        for (const char letter : {'a', 'b', 'c', 'd'}) owner->Add(Letter(letter));
        owner->First();
        owner->Next();
        window.SetStartPos(*owner, true);
        owner->Next();
        window.SetEndPos(*owner, true);
    }

    // Held by pointer so that a test can destroy the owner while the window lives on. It must be
    // declared before the window, whose initialiser reads it.
    std::unique_ptr<TqpSharedDoubleList> owner = std::make_unique<TqpSharedDoubleList>();
    TqpSharedDoubleList window{TqpSharedDoubleList::MirrorOf{*owner}};
};

TEST_F(LinkedList, StrictBoundsAdmitOnlyTheWindowsOwnInsertions) {
    owner->InsertAfterCurrent(Letter('x'), false);
    owner->First();
    owner->InsertAfterCurrent(Letter('y'), false);
    // Added through the window, z lands after c but before the x that the owner put there, and the
    // window grows to "bcz".
    window.Add(Letter('z'));
    EXPECT_EQ(Letters(window), "bcz");
    EXPECT_EQ(Letters(*owner), "aybczxd");
    EXPECT_EQ(owner->Count(), 7);
    // A window gives -1 for its count, even though its letters can be walked.
    EXPECT_EQ(window.Count(), -1);

    owner->Last();
    // The bound on d is now loose, so what the owner appends after d falls inside the window.
    window.SetEndPos(*owner, false);
    owner->Add(nullptr);
    EXPECT_EQ(Letters(window), "bczxd_");
    owner->Pack();
    EXPECT_EQ(Letters(window), "bczxd");
}

TEST_F(LinkedList, CursorsAndWindowsSurviveDeletions) {
    const auto bookmark = owner->GetBookmark();
    owner->DeleteCurrent();
    // Deleting c moves the bookmark on to d, the last item.
    EXPECT_EQ(bookmark->Item(), owner->LastItem());
    owner->DeleteCurrent();
    owner->Remove(owner->FirstItem().get());
    EXPECT_EQ(Letters(window), "b");
    EXPECT_THAT([&] { owner->CurrentItem(); }, FailsWith("Either Bof or Eof is true"));

    owner->Add(Letter('e'));
    // Only b goes: e was appended by the owner beyond the strict end, so it is not the window's to
    // clear.
    window.Clear();
    EXPECT_EQ(Letters(*owner), "e");
    owner->Clear();
    EXPECT_TRUE(bookmark->Bof());
    EXPECT_EQ(window.Tail(), owner->Tail());
}

TEST_F(LinkedList, RefusesForeignAndOutlivedData) {
    TqpSharedDoubleList other;
    EXPECT_THAT([&] { window.SetStartPos(other, true); }, FailsWith("Lists do not share data"));
    EXPECT_THAT([&] { owner->SetEndPos(window, true); }, FailsWith("List is not a mirroring list"));
    EXPECT_THAT([&] { other.GotoBookmark(*owner->GetBookmark()); }, FailsWith("Invalid bookmark"));

    const auto bookmark = window.GetBookmark();
    owner.reset();
    // Once the owner is gone the window reads as empty, while using the bookmark or adding an item
    // fails with an error.
    EXPECT_TRUE(window.IsEmpty());
    EXPECT_THAT([&] { bookmark->Item(); }, FailsWith("Invalid bookmark: Can't get the item"));
    EXPECT_THAT([&] { window.Add(Letter('x')); }, FailsWith("no head node"));
}

}  // namespace
}  // namespace zolmar::vexora
