// Helpers of the pin assignment's tests: a small board built in memory, the
// device databases built from the repository's SQL text, and compact views of
// units and console texts.
#pragma once

#include <map>
#include <string>

#include "core/object.h"
#include "core/step_frame.h"
#include "steps/pindata/dastrel/device_db.h"

namespace dastrel_test {

// Builds a database at a file-system path from SQL text (UTF-8).
void BuildDb(const std::string& os_path, const std::string& sql);
// The three device databases in `folder` from data/devicedb/, with
// `acyciii_extra` run after the Cyclone III text.
void BuildDeviceDBs(const std::string& folder, const std::string& acyciii_extra);

int Count(const std::string& text, const std::string& word);

// Parts and pins in unit-array order, then the seven drivers over them.
struct Board {
  cModel m;
  std::map<std::string, std::string> models;

  cUnit* Part(const std::string& key, const std::string& model);
  // The pin carries its part's MODEL unless `model` is given; "NotHit"
  // leaves it without one.
  cUnit* Pin(const std::string& part_key, const std::string& number, const std::string& model = "");
  void Assign(cDeviceDBs& dbs);
  cObject* Object(const std::string& key) const;
};

}  // namespace dastrel_test
