// What the list files can hold, for the converters that bring outside text
// into the model. An item ends at ",", a record at a line end, and the reader
// takes the text before any ":" of an item as a tag when it is one of the
// format's tag words, so such text in a name or value would come back as
// something else at the next step's load.
#pragma once

#include <string>

// What in `text` the list files cannot hold, as words for a message (the
// first in text order: "a comma", "a NUL byte", "a line end", or the tag
// word and its ":"), or "" when the text comes back from a save and a load
// as it is.
std::string ListTextFault(const std::string& text);

// The same for a text that must come back byte for byte, such as a key or
// a stored folder: the readers also drop every TAB of a value, so a TAB
// ("a TAB") is a fault here too. Other texts keep their TABs until the next
// load drops them, as the format has always done.
std::string ListKeyFault(const std::string& text);

// `text` made fit for the list files: each ",", each NUL and each line end
// (CR LF, LF or a lone CR) becomes one blank, and so does the ":" after a tag
// word. A text without these is returned unchanged.
std::string ListSafeText(const std::string& text);

// `text` for a message line: line ends and TABs shown as "\n", "\r", "\t".
std::string ShownListText(const std::string& text);

// A file-list entry's SYMBOL for a message: one the entry lacks, or writes
// empty, reads as the list files' markers ("NotHit", "NON"), which the user
// never wrote, and is shown as "(none given)" or "(written empty)".
std::string ShownSymbol(const std::string& symbol);

// Whether a value was given: neither missing ("NotHit") nor written empty
// (the list files keep an empty value as "NON").
bool IsGiven(const std::string& value);

// A name that becomes a key (a net name, a designator, a pin number) is never
// made safe: changing it silently would join or split nets. True when the
// list files can hold `key` (ListKeyFault); otherwise the failure is reported as a message
// box led by `head` and naming `file` and `line`, and the step must end with
// exit code 1, saving nothing.
bool CheckListKey(const std::string& key, const std::string& head, const std::string& file,
                  int line);

// An input file holding a NUL byte is no text the converters can read: the
// list files cannot keep the byte, and the next step would blame their file
// instead of the input. True when `text` holds none; otherwise the failure
// is reported as a message box led by `head`, naming `file` and the line of
// the first NUL (`first_line` is the line `text` starts on, and each "\n" in
// it starts another), and the step must end with exit code 1, saving nothing.
bool CheckNoNul(const std::string& text, const std::string& head, const std::string& file, int first_line);
