// Simple (one-to-one) Unicode case mapping, from ICU.
//
// Simple mapping never changes the length of a text: "ß" stays "ß" when
// upper-cased, unlike the full mapping that gives "SS".
#pragma once

#include <cstddef>

namespace wf {

// Single-unit mapping; a surrogate unit maps to itself.
char16_t ToUpperUnit(char16_t unit);
char16_t ToLowerUnit(char16_t unit);

// Code point mapping, for characters outside the Basic Multilingual Plane.
char32_t ToUpperCodePoint(char32_t codePoint);
char32_t ToLowerCodePoint(char32_t codePoint);

// Upper-cases `count` units in place; surrogate pairs are mapped as one
// character when the mapping keeps them a pair.
void UpperCaseText(char16_t* text, std::size_t count);

// Upper-cases a zero-terminated text in place.
void UpperCaseString(char16_t* text);

}  // namespace wf
