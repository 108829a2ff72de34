/*
 * Runs the containers through growth, removal and reuse, with block sizes that a few calls are
 * enough to exceed. Addresses and slot numbers are compared as well as values, since the reuse of
 * a freed place shows only there.
 */
#include "foundation/obj_map.h"
#include "foundation/simple_map.h"

#include <string>

#include <gmock/gmock.h>

namespace velbrin::test {
namespace {

using testing::ElementsAre;

TEST(Containers, AnArrayGrowsInStepsAndRegrowsZeroed)
{
    _chObjArray<int, 64> arrNumbers;
    arrNumbers.SetArraySize(64);
    EXPECT_EQ(arrNumbers.capacity(), 64);
    arrNumbers[1] = 7;
    arrNumbers.Add(8);
    // The 65th element no longer fits into 64 places, so the capacity rises by another 64.
    // Shrinking gives none of it back.
    EXPECT_EQ(arrNumbers.capacity(), 128);
    arrNumbers.SetArraySize(1);
    arrNumbers.SetArraySize(2);
    // The 7 in place 1 was cut off by the shrink and must not reappear.
    EXPECT_THAT(arrNumbers, ElementsAre(0, 0));
    EXPECT_EQ(arrNumbers.capacity(), 128);
}

TEST(Containers, AnArrayOfObjectsSurvivesGrowingCopyingAndCutting)
{
    _chObjArray<std::string, 2> arrFirst;
    for (const char* szText : {"a", "b", "a text too long to lie inside its string"})
        arrFirst.Add(szText);
    _chObjArray<std::string, 2> arrSecond;
    arrSecond.CopyAssign(arrFirst);
    arrSecond.SetArraySize(2);
    arrFirst.CutAssign(arrSecond);
    EXPECT_THAT(arrFirst, ElementsAre("a", "b"));
    EXPECT_TRUE(arrSecond.empty());
}

TEST(Containers, AListKeepsItsOrderAcrossBlocksAndReusesNodes)
{
    chObjList<int, 2> list;
    for (const int nValue : {1, 2, 3, 2, 5})
        list.push_back(nValue);
    const int* pRemoved = &*list.find(2);
    EXPECT_TRUE(list.remove(2));
    EXPECT_FALSE(list.remove(9));
    EXPECT_EQ(&*list.push_front(0), pRemoved);
    EXPECT_THAT(list, ElementsAre(0, 1, 3, 2, 5));
}

TEST(Containers, ASimpleMapReusesTheLastErasedSlotFirst)
{
    chSimpleMap<int, int, 2> map;
    for (const int nKey : {10, 11, 12})
        map[map.AllocOneNode()].key = nKey;
    map.erase(11);
    map.erase(10);
    EXPECT_EQ(map.find(10), -1);
    EXPECT_EQ(map.find(12), 2);
    // Slot 1 was freed first and slot 0 after it, so 0 comes back first, then 1, and then the new
    // slot 3.
    EXPECT_THAT((std::array{map.AllocOneNode(), map.AllocOneNode(), map.AllocOneNode()}),
                ElementsAre(0, 1, 3));
}

TEST(Containers, ATreeFindsEachKeyItWasGiven)
{
    chObjMap<unsigned, long, 2> map;
    for (const unsigned nKey : {5, 2, 8, 2, 5, 5})
        ++map.find_or_alloc(nKey, true)->value;
    EXPECT_EQ(map.find_or_alloc(7, false), map.end());
    EXPECT_EQ(map.find_or_alloc(2, false)->value, 2);
    // Key 5 was given first, and three times in all. begin() starts there and not at the smallest
    // key, 2, whose count is 2.
    EXPECT_EQ(map.begin()->value, 3);
    EXPECT_EQ(map.size(), 3);
}

}  // namespace
}  // namespace velbrin::test
