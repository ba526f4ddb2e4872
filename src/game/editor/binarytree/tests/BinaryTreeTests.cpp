/*
 * Checks where equal values land in the search tree, which of them a search returns, and that
 * copying a node shares its subtrees.
 */
#include "game/editor/binarytree/BinaryTree.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Features::BinaryTree::BinaryTree;
using Features::BinaryTree::Node;

TEST(BinaryTreeTest, EqualValuesGoRightAndFindStopsAtTheFirst)
{
    BinaryTree<int> tree;
    EXPECT_EQ(tree.Find(4), nullptr);
    for (const int value : {4, 2, 6, 4, 5})
        tree.Add(value);
    ASSERT_TRUE(tree.Root);
    EXPECT_EQ(tree.Root->Value, 4);
    EXPECT_EQ(tree.Root->Left->Value, 2);
    EXPECT_EQ(tree.Root->Right->Value, 6);
    // The second 4 lies in the right subtree, below 6; 5 below it, to its right.
    EXPECT_EQ(tree.Root->Right->Left->Value, 4);
    EXPECT_EQ(tree.Root->Right->Left->Right->Value, 5);
    EXPECT_EQ(tree.Find(4), tree.Root.get());
    // The search goes from 4 right to 6, left to the second 4, then right to 5.
    EXPECT_EQ(tree.Find(5)->Value, 5);
    EXPECT_EQ(tree.Find(3), nullptr);
}

TEST(BinaryTreeTest, ACopiedNodeSharesItsChildren)
{
    Node<int> node(4);
    node.Add(2);
    const Node<int> copy(node);
    EXPECT_EQ(copy.Value, 4);
    // Comparing the pointers, not the values, proves the sharing.
    EXPECT_EQ(copy.Left, node.Left);
}

} // namespace
} // namespace Testing
