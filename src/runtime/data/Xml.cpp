/*
 * Copies what pugixml parses into a tree of shared nodes, which the handles then read, search and
 * edit. A parent owns its children through handles, while a child points back weakly, so holding a
 * child does not keep its parent alive. Additions to the tree pass through `insert`, which calls
 * `remove` first, so an element has one parent at most and both links agree. Writing walks the
 * same nodes and escapes the text on the way out.
 */
#include "runtime/data/Xml.h"

#include "runtime/base/Numbers.h"
#include "runtime/base/Strings.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>

namespace rt {

namespace {

// The root is at depth 0, so 201 levels pass and a 202nd makes the whole parse fail. This bounds
// the recursion in `from`.
constexpr int DEEPEST_NESTING = 200;

bool needsEscaping(char c) {
    // As a signed char, a byte from 0x80 up is negative (0xC3 is -61), so the last test catches
    // non-ASCII text as well as control characters.
    return c == '&' || c == '<' || c == '>' || c == '"' || c == '\'' || static_cast<signed char>(c) < ' ';
}

/// pugixml leaves '>' and quotes as they are, and passes on bytes that XML forbids.
void appendEscaped(std::string& out, std::string_view text) {
    // Plain ASCII without special characters goes out in one piece; the rest is decoded and judged
    // character by character.
    if (std::ranges::none_of(text, needsEscaping)) {
        out += text;
        return;
    }
    for (const char32_t character : decodeUtf8(text)) {
        switch (character) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        // Tabs and line breaks go out as references because a parser turns raw ones in an
        // attribute into spaces.
        case '\t': out += "&#9;"; break;
        case '\n': out += "&#10;"; break;
        case '\r': out += "&#13;"; break;
        default:
            // The control characters not named above are dropped, since XML 1.0 has no way to
            // write them, not even as references.
            if (character >= ' ')
                out += encodeUtf8({&character, 1});
        }
    }
}

} // namespace

/// pugixml frees a node when it is removed, so the live document is a tree of our own.
struct Xml::Node {
    std::string name;
    // Kept as it came; `text()` and `write` trim it when they read it.
    std::string text;
    Attributes attributes;
    // Holds no null handle, because `insert` turns those away. The searches rely on this when they
    // use a child's node untested.
    std::vector<Xml> children;
    // Weak, because a strong link back would form a cycle with `children` that is never freed.
    std::weak_ptr<Node> parent;

    /// Null when the nesting is too deep.
    static Xml from(pugi::xml_node source, int depth);

    const std::string* find(std::string_view attribute) const;
    bool isNamed(std::string_view wanted) const { return wanted.empty() || name == wanted; }
    bool matches(std::string_view wanted, std::string_view attribute, std::string_view value) const;
    void collect(std::string_view wanted, std::vector<Xml>& found) const;
    void write(std::string& out, int depth) const;
};

// A null child makes `append` give null, which is passed up level by level, so one element too
// deep discards the whole tree rather than a part of it.
Xml Xml::Node::from(pugi::xml_node source, int depth) {
    if (depth > DEEPEST_NESTING)
        return {};
    Xml result = element(source.name());
    for (const pugi::xml_attribute attribute : source.attributes())
        result._node->attributes.emplace_back(attribute.name(), attribute.value());
    for (const pugi::xml_node child : source.children()) {
        // The pieces of text between child elements are joined, and their places among the
        // children are lost: `a<b/>c` gives the text "ac" and one child.
        if (child.type() != pugi::node_element)
            result._node->text += child.value();
        else if (!result.append(from(child, depth + 1)))
            return {};
    }
    return result;
}

// Gives the first match. The pointer leads into `attributes`, so it must not be kept across a
// change to them.
const std::string* Xml::Node::find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attributes::value_type::first);
    return found != attributes.end() ? &found->second : nullptr;
}

bool Xml::Node::matches(std::string_view wanted, std::string_view attribute, std::string_view value) const {
    if (!isNamed(wanted))
        return false;
    // A missing attribute matches nothing, not even an empty `value`, although `attr` reads it as
    // "".
    const std::string* own = find(attribute);
    return own && *own == value;
}

// Adds each match before those below it, which gives document order. The node it is called on is
// not tested.
void Xml::Node::collect(std::string_view wanted, std::vector<Xml>& found) const {
    for (const Xml& child : children) {
        if (child._node->isNamed(wanted))
            found.push_back(child);
        child._node->collect(wanted, found);
    }
}

void Xml::Node::write(std::string& out, int depth) const {
    const auto indent = static_cast<std::size_t>(depth) * 2;
    out.append(indent, ' ').append("<").append(name);
    for (const auto& [attribute, value] : attributes) {
        out.append(" ").append(attribute).append("=\"");
        appendEscaped(out, value);
        out += '"';
    }
    if (children.empty() && text.empty()) {
        out += "/>\n";
        return;
    }

    out += '>';
    // Text goes before the children. On reading back, the line break and indent that follow it
    // become part of the text, and trimming keeps them from piling up with each round trip.
    appendEscaped(out, trim(text));
    if (!children.empty()) {
        out += '\n';
        for (const Xml& child : children)
            child._node->write(out, depth + 1);
        out.append(indent, ' ');
    }
    out.append("</").append(name).append(">\n");
}

Xml Xml::element(std::string_view name) {
    auto node = std::make_shared<Node>();
    node->name = name;
    return Xml(std::move(node));
}

Xml Xml::parse(std::string_view text, std::string* error) {
    pugi::xml_document document;
    // The encoding is fixed so that pugixml does not guess it from the first bytes.
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    Xml root = result ? Node::from(document.document_element(), 0) : Xml();
    // pugixml reports a document without a root element as an error, so a null root after a good
    // result can only mean the nesting. On success `error` is left untouched.
    if (!root && error)
        *error = result ? "elements are nested too deeply"
                        : fmt::format("{} at byte {}", result.description(), result.offset);
    return root;
}

std::string Xml::toString() const {
    std::string out;
    if (_node)
        _node->write(out, 0);
    return out;
}

const std::string& Xml::name() const {
    // The result is a reference, so a null handle needs a string that outlives the call.
    static const std::string none;
    return _node ? _node->name : none;
}

std::string Xml::text() const {
    return _node ? trim(_node->text) : std::string();
}

const Xml& Xml::setText(std::string_view text) const {
    if (_node)
        _node->text = text;
    return *this;
}

std::string Xml::attr(std::string_view name) const {
    const std::string* value = _node ? _node->find(name) : nullptr;
    return value ? *value : std::string();
}

int Xml::intAttr(std::string_view name) const {
    return parseInt(attr(name));
}

double Xml::realAttr(std::string_view name) const {
    return parseReal(attr(name));
}

bool Xml::hasAttr(std::string_view name) const {
    return _node && _node->find(name);
}

const Xml::Attributes& Xml::attributes() const {
    static const Attributes none;
    return _node ? _node->attributes : none;
}

const Xml& Xml::set(std::string_view name, std::string_view value) const {
    if (!_node)
        return *this;
    // Only the first attribute of that name is changed, the one `attr` reads, while `removeAttr`
    // erases all of that name.
    const auto found = std::ranges::find(_node->attributes, name, &Attributes::value_type::first);
    if (found != _node->attributes.end())
        found->second = value;
    else
        _node->attributes.emplace_back(name, value);
    return *this;
}

const Xml& Xml::set(std::string_view name, double value) const {
    return set(name, toText(value));
}

void Xml::removeAttr(std::string_view name) const {
    if (_node)
        std::erase_if(_node->attributes, [&](const auto& attribute) { return attribute.first == name; });
}

// Also null once the last handle to the parent's node is gone, even if this element was never
// removed.
Xml Xml::parent() const {
    return _node ? Xml(_node->parent.lock()) : Xml();
}

int Xml::index() const {
    const Xml holder = parent();
    if (!holder)
        return -1;
    const std::vector<Xml>& siblings = holder._node->children;
    // Handles compare by node, so a sibling with equal content is not mistaken for this element.
    return static_cast<int>(std::ranges::find(siblings, *this) - siblings.begin());
}

int Xml::childCount() const {
    return _node ? static_cast<int>(_node->children.size()) : 0;
}

Xml Xml::child(int index) const {
    // For a null handle `childCount()` is 0, so the range test also keeps `_node` from being used.
    return index >= 0 && index < childCount() ? _node->children[index] : Xml();
}

Xml Xml::child(std::string_view name) const {
    if (!_node)
        return {};
    const auto found = std::ranges::find(_node->children, name, &Xml::name);
    return found != _node->children.end() ? *found : Xml();
}

std::vector<Xml> Xml::children(std::string_view name) const {
    std::vector<Xml> found;
    if (_node)
        std::ranges::copy_if(_node->children, std::back_inserter(found),
                             [&](const Xml& child) { return child._node->isNamed(name); });
    return found;
}

std::vector<Xml> Xml::descendants(std::string_view name) const {
    std::vector<Xml> found;
    if (_node)
        _node->collect(name, found);
    return found;
}

Xml Xml::find(std::string_view name, std::string_view attribute, std::string_view value) const {
    if (!_node)
        return {};
    const auto found = std::ranges::find_if(
        _node->children, [&](const Xml& child) { return child._node->matches(name, attribute, value); });
    return found != _node->children.end() ? *found : Xml();
}

std::vector<Xml> Xml::findAll(std::string_view name, std::string_view attribute, std::string_view value) const {
    std::vector<Xml> found = children(name);
    std::erase_if(found, [&](const Xml& child) { return !child._node->matches(name, attribute, value); });
    return found;
}

// Searches depth first: a match deep inside the first child is found before the second child
// itself is looked at.
Xml Xml::findDescendant(std::string_view name, std::string_view attribute, std::string_view value) const {
    if (!_node)
        return {};
    for (const Xml& child : _node->children) {
        if (child._node->matches(name, attribute, value))
            return child;
        if (Xml found = child.findDescendant(name, attribute, value))
            return found;
    }
    return {};
}

Xml Xml::append(std::string_view name) const {
    return append(element(name));
}

Xml Xml::append(const Xml& child) const {
    return insert(childCount(), child);
}

// `index` counts without the child, which is taken out first. Among a, b, c, inserting a at 2
// gives b, c, a. A null child is refused, as is one that is this element or an ancestor of it; a
// refused child stays where it was.
Xml Xml::insert(int index, const Xml& child) const {
    if (!_node || !child)
        return {};
    // Putting an element inside itself would form a cycle that is never freed and that the
    // recursive walks never leave.
    for (Xml ancestor = *this; ancestor; ancestor = ancestor.parent())
        if (ancestor == child)
            return {};

    // Must come before the new parent is set, since `remove` finds the old list through the parent
    // link.
    child.remove();
    child._node->parent = _node;
    // Clamped after the removal, because `append` counted the child if it was already here: with
    // three children it passes 3, but only two are left.
    _node->children.insert(_node->children.begin() + std::clamp(index, 0, childCount()), child);
    return child;
}

// If `oldChild` is not a child of this element, `newChild` is simply appended. Replacing an
// element with itself changes nothing.
Xml Xml::replace(const Xml& oldChild, const Xml& newChild) const {
    if (!newChild || oldChild.parent() != *this || oldChild == newChild)
        return oldChild == newChild ? newChild : append(newChild);
    // Taken out before the place is read, in case both are siblings. Replacing c by a in a, b, c,
    // d leaves b, c, d, so the place is 1 and the result b, a, d; the earlier index 2 would give
    // b, d, a.
    newChild.remove();
    const int place = oldChild.index();
    oldChild.remove();
    return insert(place, newChild);
}

// The element keeps its own children, and this handle keeps it alive after the parent lets go.
void Xml::remove() const {
    if (const Xml holder = parent()) {
        _node->parent.reset();
        std::erase(holder._node->children, *this);
    }
}

void Xml::removeChildren() const {
    if (!_node)
        return;
    // Handles held elsewhere may outlive the list. Without this their `parent()` would still name
    // this element.
    for (const Xml& child : _node->children)
        child._node->parent.reset();
    _node->children.clear();
}

// Builds new nodes all the way down, so later changes to either tree do not show in the other.
Xml Xml::copy() const {
    if (!_node)
        return {};
    Xml result = element(_node->name);
    result._node->text = _node->text;
    result._node->attributes = _node->attributes;
    for (const Xml& child : _node->children)
        result.append(child.copy());
    return result;
}

} // namespace rt
