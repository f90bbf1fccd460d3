// The elements of a page by the names of its generated element table (the
// layout generators write one for the pages they describe as a tree).
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>

namespace qar_test {

// The element named name in table, as page binds it; a test failure and
// null when the table has no such name.
template <class T, class Page, class Entry, size_t N>
T* NamedElement(Page* page, const Entry (&table)[N], const char* name) {
  for (size_t i = 0; i < N; i++)
    if (std::strcmp(table[i].name, name) == 0) return page->template Get<T>(static_cast<uint16_t>(i));
  ADD_FAILURE() << "no element " << name;
  return nullptr;
}

}  // namespace qar_test
