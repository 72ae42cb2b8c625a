-- The Spartan-6 device database of the pin assignment, built into the
-- programs' folder as XSprtnVI.db. Our own data, not a vendor file: the pins of
-- the XC6SLX9 in the 144-pin TQFP package that the sample board uses, plus a
-- few it leaves open. Banks are numbers; "NA" marks a pin outside the I/O banks.
CREATE TABLE lib_u2c (UMODEL TEXT, CMODEL TEXT);
CREATE TABLE lib_ic_pin (
  PIN TEXT, PMODEL TEXT, BANK TEXT, BUFIO2 TEXT, NAME TEXT, IO TEXT, SIG TEXT, LOGIC TEXT, VOLT TEXT);

INSERT INTO lib_u2c VALUES
  ('XC6SLX9-2TQG144C', 'XC6SLX9TQG144'),
  ('XC6SLX9-3TQG144C', 'XC6SLX9TQG144'),
  ('XC6SLX9-2TQG144I', 'XC6SLX9TQG144');

INSERT INTO lib_ic_pin VALUES
  ('1',   'XC6SLX9TQG144', '3',  NULL, 'IO_L83N_VREF_3', 'IO', 'SIG', NULL, NULL),
  ('2',   'XC6SLX9TQG144', '3',  NULL, 'IO_L83P_3', 'IO', 'SIG', NULL, NULL),
  ('3',   'XC6SLX9TQG144', 'NA', NULL, 'GND', 'In', 'POW', 'L', NULL),
  ('4',   'XC6SLX9TQG144', '3',  NULL, 'VCCO_3', 'In', 'POW', 'H', NULL),
  ('5',   'XC6SLX9TQG144', '3',  NULL, 'IO_L52N_3', 'IO', 'SIG', NULL, NULL),
  ('6',   'XC6SLX9TQG144', '3',  NULL, 'IO_L52P_3', 'IO', 'SIG', NULL, NULL),
  ('7',   'XC6SLX9TQG144', '3',  NULL, 'IO_L51N_3', 'IO', 'SIG', NULL, NULL),
  ('8',   'XC6SLX9TQG144', '3',  NULL, 'IO_L51P_3', 'IO', 'SIG', NULL, NULL),
  ('9',   'XC6SLX9TQG144', '3',  NULL, 'IO_L50N_3', 'IO', 'SIG', NULL, NULL),
  ('13',  'XC6SLX9TQG144', 'NA', NULL, 'GND', 'In', 'POW', 'L', NULL),
  ('18',  'XC6SLX9TQG144', '3',  NULL, 'VCCO_3', 'In', 'POW', 'H', NULL),
  ('19',  'XC6SLX9TQG144', 'NA', NULL, 'VCCINT', 'In', 'POW', 'H', '1.2V'),
  ('20',  'XC6SLX9TQG144', 'NA', NULL, 'VCCAUX', 'In', 'POW', 'H', NULL),
  ('25',  'XC6SLX9TQG144', 'NA', NULL, 'GND', 'In', 'POW', 'L', NULL),
  ('28',  'XC6SLX9TQG144', 'NA', NULL, 'VCCINT', 'In', 'POW', 'H', '1.2V'),
  ('36',  'XC6SLX9TQG144', 'NA', NULL, 'VCCAUX', 'In', 'POW', 'H', NULL),
  ('37',  'XC6SLX9TQG144', '2',  NULL, 'PROGRAM_B_2', 'In', 'SIG', NULL, NULL),
  ('38',  'XC6SLX9TQG144', '2',  NULL, 'IO_L65N_CSO_B_2', 'IO', 'SIG', NULL, NULL),
  ('39',  'XC6SLX9TQG144', '2',  NULL, 'IO_L65P_INIT_B_2', 'IO', 'SIG', NULL, NULL),
  ('42',  'XC6SLX9TQG144', '2',  NULL, 'VCCO_2', 'In', 'POW', 'H', NULL),
  ('49',  'XC6SLX9TQG144', 'NA', NULL, 'GND', 'In', 'POW', 'L', NULL),
  ('52',  'XC6SLX9TQG144', 'NA', NULL, 'VCCINT', 'In', 'POW', 'H', '1.2V'),
  ('53',  'XC6SLX9TQG144', 'NA', NULL, 'VCCAUX', 'In', 'POW', 'H', NULL),
  ('55',  'XC6SLX9TQG144', '2',  'BUFIO2_X3Y13', 'IO_L30P_GCLK1_D13_2', 'IO', 'SIG', NULL, NULL),
  ('60',  'XC6SLX9TQG144', '2',  NULL, 'IO_L13P_M1_2', 'IO', 'SIG', NULL, NULL),
  ('63',  'XC6SLX9TQG144', '2',  NULL, 'VCCO_2', 'In', 'POW', 'H', NULL),
  ('64',  'XC6SLX9TQG144', '2',  NULL, 'IO_L3N_MOSI_CSI_B_MISO0_2', 'IO', 'SIG', NULL, NULL),
  ('65',  'XC6SLX9TQG144', '2',  NULL, 'IO_L3P_D0_DIN_MISO_MISO1_2', 'IO', 'SIG', NULL, NULL),
  ('69',  'XC6SLX9TQG144', '2',  NULL, 'IO_L1N_M0_CMPMISO_2', 'IO', 'SIG', NULL, NULL),
  ('70',  'XC6SLX9TQG144', '2',  NULL, 'IO_L1P_CCLK_2', 'IO', 'SIG', NULL, NULL),
  ('71',  'XC6SLX9TQG144', '2',  NULL, 'DONE_2', 'IO', 'SIG', NULL, NULL),
  ('73',  'XC6SLX9TQG144', 'NA', NULL, 'SUSPEND', 'In', 'SIG', NULL, NULL),
  ('77',  'XC6SLX9TQG144', 'NA', NULL, 'GND', 'In', 'POW', 'L', NULL),
  ('89',  'XC6SLX9TQG144', 'NA', NULL, 'VCCINT', 'In', 'POW', 'H', '1.2V'),
  ('90',  'XC6SLX9TQG144', 'NA', NULL, 'VCCAUX', 'In', 'POW', 'H', NULL),
  ('97',  'XC6SLX9TQG144', '1',  NULL, 'IO_L46P_1', 'IO', 'SIG', NULL, NULL),
  ('98',  'XC6SLX9TQG144', '1',  NULL, 'IO_L46N_1', 'IO', 'SIG', NULL, NULL),
  ('99',  'XC6SLX9TQG144', '1',  NULL, 'IO_L47N_1', 'IO', 'SIG', NULL, NULL),
  ('100', 'XC6SLX9TQG144', '1',  NULL, 'IO_L47P_1', 'IO', 'SIG', NULL, NULL),
  ('103', 'XC6SLX9TQG144', '1',  NULL, 'VCCO_1', 'In', 'POW', 'H', NULL),
  ('106', 'XC6SLX9TQG144', 'NA', NULL, 'TDO', 'Out', 'SIG', NULL, NULL),
  ('107', 'XC6SLX9TQG144', 'NA', NULL, 'TMS', 'In', 'SIG', NULL, NULL),
  ('108', 'XC6SLX9TQG144', 'NA', NULL, 'GND', 'In', 'POW', 'L', NULL),
  ('109', 'XC6SLX9TQG144', 'NA', NULL, 'TCK', 'In', 'SIG', NULL, NULL),
  ('110', 'XC6SLX9TQG144', 'NA', NULL, 'TDI', 'In', 'SIG', NULL, NULL),
  ('122', 'XC6SLX9TQG144', '0',  NULL, 'VCCO_0', 'In', 'POW', 'H', NULL),
  ('128', 'XC6SLX9TQG144', 'NA', NULL, 'VCCINT', 'In', 'POW', 'H', '1.2V'),
  ('129', 'XC6SLX9TQG144', 'NA', NULL, 'VCCAUX', 'In', 'POW', 'H', NULL),
  ('135', 'XC6SLX9TQG144', '0',  NULL, 'VCCO_0', 'In', 'POW', 'H', NULL),
  ('144', 'XC6SLX9TQG144', '0',  NULL, 'IO_L1P_HSWAPEN_0', 'IO', 'SIG', NULL, NULL);

-- The XC6SLX4 in TQG144, the Spartan-6 of the generated benchmark board
-- (tools/designgen): every pin of the package is listed, so the pin
-- assignment names all 144. The pins listed for the XC6SLX9 above keep their
-- functions; every other pin is an I/O pin of the bank on its side of the
-- package (bank 3 on the left, 2 at the bottom, 1 on the right, 0 at the top).
INSERT INTO lib_u2c VALUES ('XC6SLX4-2TQG144C', 'XC6SLX4TQG144');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 144)
INSERT INTO lib_ic_pin
  SELECT CAST(n.i AS TEXT), 'XC6SLX4TQG144',
         CASE WHEN p.PIN IS NULL THEN CAST(3 - (n.i - 1) / 36 AS TEXT) ELSE p.BANK END,
         p.BUFIO2, COALESCE(p.NAME, 'IO_' || n.i), COALESCE(p.IO, 'IO'), COALESCE(p.SIG, 'SIG'),
         p.LOGIC, p.VOLT
  FROM n LEFT JOIN lib_ic_pin AS p ON p.PMODEL = 'XC6SLX9TQG144' AND p.PIN = CAST(n.i AS TEXT)
  ORDER BY n.i;
