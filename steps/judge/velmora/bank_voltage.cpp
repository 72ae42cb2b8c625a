// Gathering and judging the voltages of an FPGA's I/O banks.
#include "steps/judge/velmora/bank_voltage.h"

#include <algorithm>

#include "core/html_fragments.h"
#include "core/keys.h"
#include "core/number_text.h"
#include "core/text.h"
#include "devices/cyclone3_tables.h"
#include "devices/spartan6_tables.h"
#include "platform/platform.h"
#include "steps/judge/velmora/judge_messages.h"
#include "steps/judge/velmora/rule_results.h"

namespace {

bool Contains(const std::vector<std::string>& v, const std::string& s) {
  for (const std::string& x : v)
    if (x == s) return true;
  return false;
}

// Drops from the list the plain words that the supply word absorbs (those
// of its voltage): a signal of the supply's voltage is the same whether its
// pin came before the supply pin or after it.
void DropAbsorbedWords(BankList& list, const BankWord& supply) {
  BankList kept;
  for (BankWord& w : list)
    if (w.supply || !SameVoltage(w.volt, supply.volt)) kept.push_back(std::move(w));
  list = std::move(kept);
}

// Whether the list already holds the word: a word of its kind and voltage,
// or, for a plain word, the supply of its voltage, which absorbs it.
bool HoldsWord(const BankList& list, const BankWord& word) {
  for (const BankWord& w : list) {
    if (word.supply && !w.supply) continue;
    if (SameVoltage(w.volt, word.volt)) return true;
  }
  return false;
}

}  // namespace

BankFamily CycloneIIIBanks() {
  return {{1, 2, 3, 4, 5, 6, 7, 8},
          {NotHit},
          // The MSEL pins sit in bank 6 but are strapped to VCCA or ground,
          // whatever the bank's VCCIO: their level is not a bank signal.
          {GND, "VCCA", "VCCINT", "VCCD_PLL", "MSEL"},
          true,
          &ACycIII::RuleTable,
          ACycIII::TITLE_BANK1_VOLT,
          jmsg::C3_NO_SUPPLY,
          jmsg::C3_MANY_SUPPLIES,
          jmsg::C3_AGREE,
          jmsg::C3_OTHER_SIGNAL};
}

BankFamily Spartan6Banks(const std::string& model) {
  const bool six = model.find("676") != std::string::npos || model.find("900") != std::string::npos;
  BankFamily f{{0, 1, 2, 3},
               {NotHit},
               {},
               false,
               &XSprtnVI::RuleTable,
               XSprtnVI::TITLE_BANK1_VOLT,
               jmsg::S6_NO_SUPPLY,
               jmsg::S6_MANY_SUPPLIES,
               jmsg::S6_AGREE,
               jmsg::S6_OTHER_SIGNAL};
  if (six) f.banks = {0, 1, 2, 3, 4, 5};
  for (const char* b : XSprtnVI::SkippedBanks) f.skipped_banks.push_back(b);
  return f;
}

BankLists EmptyBankLists(const BankFamily& family) {
  BankLists lists;
  for (int b : family.banks) lists[b] = {};
  return lists;
}

std::string BankListText(const BankList& list) {
  std::string text;
  for (size_t i = 0; i < list.size(); ++i) {
    if (i) text += ' ';
    text += list[i].supply ? "[" + list[i].volt + "]" : list[i].volt;
  }
  return text;
}

void AddPinBankVoltage(const BankFamily& family, const cUnit* pin, BankLists& lists) {
  const std::string bank = pin->GetData(BANK);
  if (Contains(family.skipped_banks, bank)) return;
  const std::string name = pin->GetData(NAME);
  for (const std::string& part : family.skipped_names)
    if (name.find(part) != std::string::npos) return;
  // A BANK text without a number, or with one too large for an int, names
  // no bank: read unchecked it would come out as 0, a real bank of Spartan-6.
  int number = 0;
  if (!ReadLeadingInt(family.letter_before_number ? bank.substr(bank.empty() ? 0 : 1) : bank, number)) return;
  const std::string volt = pin->GetData(jVOLT);
  if (volt == NotHit || volt == GND) return;
  const BankWord word{volt, pin->Is(SIG, POW)};
  auto it = lists.find(number);
  if (it == lists.end()) return;
  // A signal of the supply's voltage met after the supply pin is absorbed,
  // as is one met before it.
  if (word.supply) DropAbsorbedWords(it->second, word);
  if (!HoldsWord(it->second, word)) it->second.push_back(word);
}

void JudgeBankVoltages(const BankFamily& family, cObject* part, const BankLists& lists,
                       cUnitList* results) {
  const RuleRow* first = RuleRowOf(*family.rules, family.first_bank_title);
  if (!first) return;
  std::string summary;
  size_t row = static_cast<size_t>(first - family.rules->begin());
  for (int bank : family.banks) {
    if (row >= family.rules->size()) {
      platform::ReportFailure("JudgeBankVoltages: no rule row for BANK" + Int2String(bank));
      return;
    }
    const BankList& words = lists.at(bank);
    const std::string list = BankListText(words);
    const std::string target = "BANK" + Int2String(bank);
    summary += target + ":" + list + " ";
    // Counted by the words' kinds, not by the brackets of the text: a blank,
    // a TAB or a bracket inside a voltage never makes or hides a word.
    const auto supplies = std::count_if(words.begin(), words.end(), [](const BankWord& w) { return w.supply; });
    std::string judge = NG, details;
    if (supplies == 0) {
      details = family.no_supply;
    } else if (supplies >= 2) {
      details = family.many_supplies;
    } else if (static_cast<size_t>(supplies) == words.size()) {
      judge = OK;
      details = family.agree;
    } else {
      details = target + family.other_signal;
    }
    results->Add(MakeResultUnit((*family.rules)[row], judge, HtmlEscape(list), details, target));
    ++row;
  }
  part->attributes->SetData(stBANKVOLT, summary);
}
