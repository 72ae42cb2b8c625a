// The regulator power analysis (program hestrin): after the pin assignment
// and before the power path search, marks the output pin of every known
// regulator as a powered (or active signal) output with the voltage read from
// its model name, and joins the inductor pins of regulator modules with a
// connection so the power search can walk through the module.
#pragma once

#include <string>

#include "core/connection.h"
#include "core/object.h"
#include "core/step_frame.h"

void _Analysis_RegulatorList(cObjectList* ol, cConList* ca);
void _Analysis_Regulator(cObject* part, cConList* ca);

// The output voltage coded in a module model ("XCL101A331BR" gives "3.3V"),
// or "" after a reported failure.
std::string RegVoltFromXclCode(const std::string& model);
// The output voltage coded in a linear regulator model ("XC6220B331MR" gives
// "3.3V"), or "" after a reported failure.
std::string RegVoltFromXc62Code(const std::string& model);

void SetPowOutPin(cUnit* pin, const std::string& volt);
void SetActOutPin(cUnit* pin);

int HestrinWork(cModel& m);
