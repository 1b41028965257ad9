#pragma once

// An XML document and its elements: several classes of one topic.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// An element of an XML document. Text, comments and declarations are dropped, and entities stay as they are written,
// so that a value can be written out again unchanged. Its names and values lie in the text of its XmlDocument.
struct XmlElement {
  struct Attribute {
    std::string_view name;
    std::string_view value;
  };

  std::string_view name;
  int line = 1;
  std::vector<Attribute> attributes;
  std::vector<XmlElement> children;

  // The attribute's value, or `fallback` if the element doesn't have it.
  std::string_view Get(std::string_view attribute, std::string_view fallback = {}) const;
};

// A fault in a document, with the line that it is on.
struct XmlError : std::runtime_error {
  XmlError(int line, const std::string& what) : std::runtime_error(what), line(line) {}
  int line;
};

// A parsed document. It keeps one copy of its text, which its elements point into: a copy of each name and value
// would take four times the room of the text.
class XmlDocument {
 public:
  // Throws XmlError.
  explicit XmlDocument(std::string_view text);
  XmlDocument(const XmlDocument&) = delete;

  const XmlElement& Root() const { return root_; }

 private:
  std::string text_;
  XmlElement root_;
};
