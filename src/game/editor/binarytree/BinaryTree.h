#pragma once

#include "engine/core/Core.h"

/// A plain binary search tree: smaller values to the left, equal and larger ones to the right.
namespace Features::BinaryTree {

template <class T>
struct Node {
    using Ptr = std::shared_ptr<Node>;

    T Value;
    Ptr Left;
    Ptr Right;

    explicit Node(T value) : Value(std::move(value)) {}
    /// The same value, and the same children: they are shared, not copied.
    explicit Node(const Node& node) = default;

    void Add(T newValue)
    {
        Node* node = this;
        for (;;) {
            Ptr& child = newValue < node->Value ? node->Left : node->Right;
            if (!child) {
                child = std::make_shared<Node>(std::move(newValue));
                return;
            }
            node = child.get();
        }
    }

    /// The first node on the way down that holds the value; null when none does.
    const Node* Find(const T& value) const
    {
        const Node* node = this;
        while (node) {
            if (node->Value < value)
                node = node->Right.get();
            else if (node->Value == value)
                return node;
            else
                node = node->Left.get();
        }
        return nullptr;
    }
};

template <class T>
struct BinaryTree {
    typename Node<T>::Ptr Root;

    BinaryTree() = default;
    explicit BinaryTree(typename Node<T>::Ptr root) : Root(std::move(root)) {}

    void Add(T value)
    {
        if (Root)
            Root->Add(std::move(value));
        else
            Root = std::make_shared<Node<T>>(std::move(value));
    }

    const Node<T>* Find(const T& value) const { return Root ? Root->Find(value) : nullptr; }
};

} // namespace Features::BinaryTree
