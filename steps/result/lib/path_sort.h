// The order of the paths drawn as symbol strips on a pin or net page: paths
// that share their beginning end up next to each other, so the strip drawing
// can join their repeated cells.
#pragma once

#include <string>

#include "core/unit_list.h"

// An ordered list of paths behind a sentinel node; it neither copies nor
// frees the paths.
class cList {
 public:
  struct Node {
    Node* prev = nullptr;
    Node* next = nullptr;
    cUnitList* item = nullptr;
  };
  Node* first;  // sentinel
  Node* last;
  int count = 0;

  cList();
  // Frees the nodes, never the paths.
  ~cList();
  cList(const cList&) = delete;
  cList& operator=(const cList&) = delete;
  void Add(cUnitList* item);
  void RemoveLast();
  // Drops the node when it belongs to this list; any other node changes
  // nothing.
  void Remove(Node* node);
};

// The merge sort of a list of paths.
class cSortMS : public cList {
 public:
  // A new list of the same paths in drawing order; the caller deletes it.
  cList* MergeSort();
};

// Whether path a goes before path b, deciding at the first unit where their
// KEYs differ. m0 orders pins of one part by name, m1 unit kinds and path
// lengths, m2 the reference types of the units after pins of two parts and
// m3 their KEYs. The strips sort with "up", "down", "down", "up".
bool ComparePaths(cUnitList* a, cUnitList* b, const std::string& m0, const std::string& m1, const std::string& m2,
                  const std::string& m3);
