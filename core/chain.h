// Moving the elements of one linked list of the model to the end of another
// of the same kind. Every list here has a sentinel `first`, a `last` and a
// `count`, and elements linked by `prev` and `next`.
#pragma once

// Appends the elements of `from` themselves to `to` and leaves `from` empty.
template <typename List>
void MoveChain(List* to, List* from) {
  if (!to || !from || from == to || !from->first->next) return;
  auto* head = from->first->next;
  head->prev = to->last;
  to->last->next = head;
  to->last = from->last;
  to->count += from->count;
  from->first->next = nullptr;
  from->last = from->first;
  from->count = 0;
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
