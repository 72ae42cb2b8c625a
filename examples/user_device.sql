-- The sample board's own user device database: parts that no built-in family
-- knows, completed from the user's data. run_sample.sh and the tests build
-- user_device.db from this text beside the project file.
CREATE TABLE lib_u2c (UMODEL TEXT, CMODEL TEXT);
CREATE TABLE lib_ic (IMODEL TEXT, MAKER TEXT, PINS TEXT, PACKAGE TEXT, ICSETUMEI TEXT);
CREATE TABLE lib_pin_assign (PAMODEL TEXT, PAPIN TEXT, PANAME TEXT);
CREATE TABLE lib_ic_pin (PMODEL TEXT, NAME TEXT, IO TEXT, SIG TEXT, LOGIC TEXT, PINSETUMEI TEXT);

-- The 5 V input CN2, a DC jack that stands for the bench supply: 5 V on pin 1
-- and ground on pins 2 and 3 (the board library marks them as powered
-- outputs for the path search).
INSERT INTO lib_u2c VALUES ('PJ-102A', 'PJ102');
INSERT INTO lib_ic VALUES ('PJ102', 'CUI', '3', 'DCJACK', 'DCジャック 2.1mm');
INSERT INTO lib_pin_assign VALUES ('PJ102', '1', 'VIN');
INSERT INTO lib_pin_assign VALUES ('PJ102', '2', 'GND');
INSERT INTO lib_pin_assign VALUES ('PJ102', '3', 'GND_SW');
INSERT INTO lib_ic_pin VALUES ('PJ102', 'VIN', 'Out', 'POW', 'H', '入力電源 5V');
INSERT INTO lib_ic_pin VALUES ('PJ102', 'GND', 'Out', 'POW', 'L', 'グランド');
INSERT INTO lib_ic_pin VALUES ('PJ102', 'GND_SW', 'Out', 'POW', 'L', 'スイッチ端子');
