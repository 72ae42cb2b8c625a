// Moving the elements of one linked list of the model to the end of another
// of the same kind. Every list here has a sentinel `first`, a `last` and a
// `count`, and elements linked by `prev` and `next`.
#pragma once

// Leaves the list empty without touching its elements, for a caller that
// has linked them elsewhere.
template <typename List>
void ForgetChain(List* list) {
  list->first->next = nullptr;
  list->last = list->first;
  list->count = 0;
}

// Appends the elements of `from` themselves to `to` and leaves `from` empty.
template <typename List>
void MoveChain(List* to, List* from) {
  if (!to || !from || from == to || !from->first->next) return;
  auto* head = from->first->next;
  head->prev = to->last;
  to->last->next = head;
  to->last = from->last;
  to->count += from->count;
  ForgetChain(from);
}

// Links the element `e` itself after the last one.
template <typename List, typename Element>
void LinkLast(List* list, Element* e) {
  e->prev = list->last;
  e->next = nullptr;
  list->last->next = e;
  list->last = e;
  ++list->count;
}
