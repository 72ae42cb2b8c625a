// Designators and input paths: splitting "IC12" into its letters and number,
// and resolving an input file's path against the project folder.
#pragma once

#include <string>

// The designator before its first ASCII digit ("IC" of "IC3").
std::string Ref2RefType(const std::string& ref);
// The designator from its first ASCII digit on ("1A" of "U1A").
std::string Ref2RefNum(const std::string& ref);
// `path` when it is absolute, else `folder` + `path` (no separator added).
std::string MakeAbsolutePath(const std::string& path, const std::string& folder);
