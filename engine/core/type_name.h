#pragma once
#include <string>
#include <typeinfo>

namespace eng {
// The class name without its namespaces, as log lines name a type.
std::string ShortTypeName(const std::type_info& type);
}  // namespace eng
