#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// An element of an XML document. Text, comments and declarations are dropped, and entities stay as they are written,
// so that a value can be written out again unchanged.
struct XmlElement {
  struct Attribute {
    std::string name;
    std::string value;
  };

  std::string name;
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

// Returns the root element. Throws XmlError.
XmlElement ParseXml(std::string_view text);
