#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

/// A shared handle to an element of a live document. It survives the removal of the element or of its siblings. The
/// null handle reads as empty everywhere and ignores changes, so lookups can be chained without tests. A document is
/// simply its root element. Changing the element does not change the handle, which is why those operations are const.
class Xml {
public:
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    Xml() = default;

    /// A new element without a parent.
    static Xml element(std::string_view name);

    /// The root element; null, with the reason in `error`, for anything malformed or absurdly nested.
    static Xml parse(std::string_view text, std::string* error = nullptr);

    /// UTF-8, indented, without a declaration, and always readable by `parse`.
    std::string toString() const;

    explicit operator bool() const { return _node != nullptr; }
    /// The same element, not merely an equal one.
    bool operator==(const Xml&) const = default;

    const std::string& name() const;
    /// The element's own character data, trimmed.
    std::string text() const;
    const Xml& setText(std::string_view text) const;

    /// A missing attribute reads as "", and one that is no number as 0. Whole numbers are cut toward zero.
    std::string attr(std::string_view name) const;
    int intAttr(std::string_view name) const;
    double realAttr(std::string_view name) const;
    bool hasAttr(std::string_view name) const;
    const Attributes& attributes() const;

    /// A new attribute goes last; an existing one keeps its place. Numbers are written in their shortest form.
    const Xml& set(std::string_view name, std::string_view value) const;
    const Xml& set(std::string_view name, double value) const;
    void removeAttr(std::string_view name) const;

    /// Null for a root, and for an element that has been removed.
    Xml parent() const;
    /// The position among its siblings; -1 without a parent.
    int index() const;

    int childCount() const;
    Xml child(int index) const;
    /// The first child of that name.
    Xml child(std::string_view name) const;

    /// Lists are copies, so the document may change while they are walked. An empty name matches every element.
    std::vector<Xml> children(std::string_view name = {}) const;
    std::vector<Xml> descendants(std::string_view name = {}) const;

    /// The first child, every child, or the first descendant of that name whose attribute has the value.
    Xml find(std::string_view name, std::string_view attribute, std::string_view value) const;
    std::vector<Xml> findAll(std::string_view name, std::string_view attribute, std::string_view value) const;
    Xml findDescendant(std::string_view name, std::string_view attribute, std::string_view value) const;

    /// Each of these gives the child, and takes an existing element from any parent it has.
    Xml append(std::string_view name) const;
    Xml append(const Xml& child) const;
    Xml insert(int index, const Xml& child) const;
    Xml replace(const Xml& oldChild, const Xml& newChild) const;

    /// Takes this element out of its parent.
    void remove() const;
    void removeChildren() const;

    /// A deep copy without a parent.
    Xml copy() const;

private:
    struct Node;

    explicit Xml(std::shared_ptr<Node> node) : _node(std::move(node)) {}

    std::shared_ptr<Node> _node;
};

} // namespace rt
