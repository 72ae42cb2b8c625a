// Bank voltage rules of the two FPGA judges: while a part's pins are walked,
// each pin's voltage word joins the list of its bank; after the last pin every
// bank gets a record and the part a summary in stBANKVOLT.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/object.h"
#include "core/unit_list.h"
#include "devices/device_table.h"

// What tells the two families apart.
struct BankFamily {
  std::vector<int> banks;                  // bank numbers, increasing
  std::vector<std::string> skipped_banks;  // BANK texts never gathered
  std::vector<std::string> skipped_names;  // pins whose NAME contains one are not gathered
  bool letter_before_number;               // "B3": the first character is passed over
  const RuleTable* rules;
  const char* first_bank_title;  // the first bank's row; each further bank takes the next row
  const char* no_supply;
  const char* many_supplies;
  const char* agree;
  const char* other_signal;  // follows "BANK" and the bank number
};

BankFamily CycloneIIIBanks();
// Six banks when the MODEL holds "676" or "900" anywhere, else four.
BankFamily Spartan6Banks(const std::string& model);

// One voltage word of a bank, kept whole: a voltage may be written with a
// blank in it ("3.30 V"), so a list joined by blanks cannot be cut up again.
struct BankWord {
  std::string volt;  // the pin's jVOLT as it stands
  bool supply;       // a supply pin's, shown in brackets
};
using BankList = std::vector<BankWord>;
// Bank number -> its words in the order met; every bank starts empty.
using BankLists = std::map<int, BankList>;
BankLists EmptyBankLists(const BankFamily& family);

// A bank's list as the records and the pages show it: the words joined by
// one blank, a supply's in brackets ("[3.3V] 1.8V").
std::string BankListText(const BankList& list);

void AddPinBankVoltage(const BankFamily& family, const cUnit* pin, BankLists& lists);

// One record per bank in bank order, then stBANKVOLT on the part.
void JudgeBankVoltages(const BankFamily& family, cObject* part, const BankLists& lists,
                       cUnitList* results);
