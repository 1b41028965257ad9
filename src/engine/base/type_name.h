#pragma once

// A type's name, as a function: no class.

#include <string>
#include <typeinfo>

// The type's name as it is written in the source, for messages.
std::string TypeName(const std::type_info& type);
