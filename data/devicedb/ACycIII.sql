-- The Cyclone III device database of the pin assignment, built into the
-- programs' folder as ACycIII.db. Our own data, not a vendor file: the pins of
-- the EP3C10 and EP3C5 in the 144-pin EQFP package that the sample board uses,
-- plus a few it leaves open. Commas inside a pin function are written
-- "[COMMA]": the list files use the comma as their item separator.
CREATE TABLE lib_u2c (UMODEL TEXT, CMODEL TEXT);
CREATE TABLE lib_ic_pin (
  PIN TEXT, PMODEL TEXT, BANK TEXT, VREFB_GROUP TEXT, NAME TEXT, OP_FUNC TEXT, CFG_FUNC TEXT,
  DQSX8X9 TEXT, DQSX16X18 TEXT, DQSX32X36 TEXT, IO TEXT, SIG TEXT, LOGIC TEXT, VOLT TEXT);

INSERT INTO lib_u2c VALUES
  ('EP3C10E144C8N', 'EP3C10E144'),
  ('EP3C10E144C7N', 'EP3C10E144'),
  ('EP3C10E144I7N', 'EP3C10E144'),
  ('EP3C5E144C8N', 'EP3C5E144');

-- The EP3C10 in EQFP144. Banks are written with their letter (B1 to B8).
INSERT INTO lib_ic_pin VALUES
  ('4',   'EP3C10E144', 'B1', NULL, 'VCCIO1', NULL, NULL, NULL, NULL, NULL, 'In', 'POW', 'H', NULL),
  ('5',   'EP3C10E144', NULL, NULL, 'VCCINT', NULL, NULL, NULL, NULL, NULL, 'In', 'POW', 'H', '1.2V'),
  ('6',   'EP3C10E144', 'B1', 'VREFB1N0', 'DATA1[COMMA] ASDO', NULL, 'DATA1[COMMA] ASDO', NULL, NULL, NULL, 'Out', 'SIG', NULL, NULL),
  ('7',   'EP3C10E144', NULL, NULL, 'GND', NULL, NULL, NULL, NULL, NULL, 'In', 'POW', 'L', NULL),
  ('8',   'EP3C10E144', 'B1', 'VREFB1N0', 'FLASH_nCE[COMMA] nCSO', NULL, 'FLASH_nCE[COMMA] nCSO', NULL, NULL, NULL, 'Out', 'SIG', NULL, NULL),
  ('12',  'EP3C10E144', 'B1', 'VREFB1N0', 'DCLK', NULL, 'DCLK', NULL, NULL, NULL, 'IO', 'SIG', NULL, NULL),
  ('13',  'EP3C10E144', 'B1', 'VREFB1N0', 'DATA0', NULL, 'DATA0', NULL, NULL, NULL, 'In', 'SIG', NULL, NULL),
  ('14',  'EP3C10E144', 'B1', 'VREFB1N0', 'nCONFIG', NULL, 'nCONFIG', NULL, NULL, NULL, 'In', 'SIG', NULL, NULL),
  ('15',  'EP3C10E144', 'B1', 'VREFB1N0', 'TDI', NULL, 'TDI', NULL, NULL, NULL, 'In', 'SIG', NULL, NULL),
  ('16',  'EP3C10E144', 'B1', 'VREFB1N0', 'TCK', NULL, 'TCK', NULL, NULL, NULL, 'In', 'SIG', NULL, NULL),
  ('18',  'EP3C10E144', 'B1', 'VREFB1N0', 'TMS', NULL, 'TMS', NULL, NULL, NULL, 'In', 'SIG', NULL, NULL),
  ('19',  'EP3C10E144', NULL, NULL, 'GND', NULL, NULL, NULL, NULL, NULL, 'In', 'POW', 'L', NULL),
  ('20',  'EP3C10E144', 'B1', 'VREFB1N0', 'TDO', NULL, 'TDO', NULL, NULL, NULL, 'Out', 'SIG', NULL, NULL),
  ('21',  'EP3C10E144', 'B1', 'VREFB1N0', 'nCE', NULL, 'nCE', NULL, NULL, NULL, 'In', 'SIG', NULL, NULL),
  ('23',  'EP3C10E144', 'B2', 'VREFB2N0', 'CLK1', 'DIFFCLK_0n', NULL, NULL, NULL, NULL, 'In', 'SIG', NULL, NULL),
  ('26',  'EP3C10E144', 'B2', NULL, 'VCCIO2', NULL, NULL, NULL, NULL, NULL, 'In', 'POW', 'H', NULL),
  ('28',  'EP3C10E144', 'B2', 'VREFB2N0', 'IO', 'DIFFIO_L7p', NULL, 'DQ1L', NULL, NULL, 'IO', 'SIG', NULL, NULL),
  ('29',  'EP3C10E144', NULL, NULL, 'VCCINT', NULL, NULL, NULL, NULL, NULL, 'In', 'POW', 'H', '1.2V'),
  ('30',  'EP3C10E144', 'B2', 'VREFB2N0', 'IO', 'DIFFIO_L8n', NULL, 'DQ1L', NULL, NULL, 'IO', 'SIG', NULL, NULL),
  ('31',  'EP3C10E144', 'B2', 'VREFB2N0', 'IO', 'DIFFIO_L8p', NULL, 'DQ1L', NULL, NULL, 'IO', 'SIG', NULL, NULL),
  ('32',  'EP3C10E144', 'B2', 'VREFB2N0', 'IO', 'DIFFIO_L10n', NULL, 'DQS0L', 'DQS0L', NULL, 'IO', 'SIG', NULL, NULL),
  ('33',  'EP3C10E144', 'B2', 'VREFB2N0', 'IO', 'DIFFIO_L10p', NULL, 'DQ1L', NULL, NULL, 'IO', 'SIG', NULL, NULL),
  ('34',  'EP3C10E144', 'B2', 'VREFB2N0', 'IO', 'DIFFIO_L11n', NULL, 'DQ1L', NULL, NULL, 'IO', 'SIG', NULL, NULL),
  ('35',  'EP3C10E144', NULL, NULL, 'VCCA1', NULL, NULL, NULL, NULL, NULL, 'In', 'POW', 'H', '2.5V'),
  ('36',  'EP3C10E144', NULL, NULL, 'VCCD_PLL1', NULL, NULL, NULL, NULL, NULL, 'In', 'POW', 'H', '1.2V'),
  ('37',  'EP3C10E144', NULL, NULL, 'GND', NULL, NULL, NULL, NULL, NULL, 'In', 'POW', 'L', NULL),
  ('38',  'EP3C10E144', 'B3', 'VREFB3N0', 'IO', 'DIFFIO_B1p', NULL, NULL, NULL, NULL, 'IO', 'SIG', NULL, NULL),
  ('39',  'EP3C10E144', 'B3', 'VREFB3N0', 'IO', 'DIFFIO_B1n', NULL, NULL, NULL, NULL, 'IO', 'SIG', NULL, NULL),
  ('45',  'EP3C10E144', NULL, NULL, 'VCCINT', NULL, NULL, NULL, NULL, NULL, 'In', 'POW', 'H', '1.2V'),
  ('47',  'EP3C10E144', 'B3', NULL, 'VCCIO3', NULL, NULL, NULL, NULL, NULL, 'In', 'POW', 'H', NULL),
  ('53',  'EP3C10E144', NULL, NULL, 'GND', NULL, NULL, NULL, NULL, NULL, 'In', 'POW', 'L', NULL),
  ('61',  'EP3C10E144', NULL, NULL, 'VCCINT', NULL, NULL, NULL, NULL, NULL, 'In', 'POW', 'H', '1.2V'),
  ('62',  'EP3C10E144', 'B4', NULL, 'VCCIO4', NULL, NULL, NULL, NULL, NULL, 'In', 'POW', 'H', NULL),
  ('81',  'EP3C10E144', 'B5', NULL, 'VCCIO5', NULL, NULL, NULL, NULL, NULL, 'In', 'POW', 'H', NULL),
  ('82',  'EP3C10E144', 'B6', 'VREFB6N0', 'nSTATUS', NULL, 'nSTATUS', NULL, NULL, NULL, 'IO', 'SIG', NULL, NULL),
  ('92',  'EP3C10E144', 'B6', 'VREFB6N0', 'CONF_DONE', NULL, 'CONF_DONE', NULL, NULL, NULL, 'IO', 'SIG', NULL, NULL),
  ('94',  'EP3C10E144', NULL, NULL, 'MSEL0', NULL, 'MSEL0', NULL, NULL, NULL, 'In', 'SIG', NULL, NULL),
  ('95',  'EP3C10E144', 'B6', NULL, 'VCCIO6', NULL, NULL, NULL, NULL, NULL, 'In', 'POW', 'H', NULL),
  ('96',  'EP3C10E144', NULL, NULL, 'MSEL1', NULL, 'MSEL1', NULL, NULL, NULL, 'In', 'SIG', NULL, NULL),
  ('97',  'EP3C10E144', NULL, NULL, 'MSEL2', NULL, 'MSEL2', NULL, NULL, NULL, 'In', 'SIG', NULL, NULL),
  ('98',  'EP3C10E144', NULL, NULL, 'MSEL3', NULL, 'MSEL3', NULL, NULL, NULL, 'In', 'SIG', NULL, NULL),
  ('107', 'EP3C10E144', NULL, NULL, 'VCCA2', NULL, NULL, NULL, NULL, NULL, 'In', 'POW', 'H', '2.5V'),
  ('109', 'EP3C10E144', NULL, NULL, 'VCCD_PLL2', NULL, NULL, NULL, NULL, NULL, 'In', 'POW', 'H', '1.2V'),
  ('117', 'EP3C10E144', 'B7', NULL, 'VCCIO7', NULL, NULL, NULL, NULL, NULL, 'In', 'POW', 'H', NULL),
  ('140', 'EP3C10E144', 'B8', NULL, 'VCCIO8', NULL, NULL, NULL, NULL, NULL, 'In', 'POW', 'H', NULL),
  ('142', 'EP3C10E144', 'B8', 'VREFB8N0', 'IO', 'DIFFIO_T1n', 'DATA2', NULL, NULL, NULL, 'IO', 'SIG', NULL, NULL);

-- The EP3C5 shares the package; only a few of its pins are listed.
INSERT INTO lib_ic_pin VALUES
  ('5',   'EP3C5E144', NULL, NULL, 'VCCINT', NULL, NULL, NULL, NULL, NULL, 'In', 'POW', 'H', '1.2V'),
  ('13',  'EP3C5E144', 'B1', 'VREFB1N0', 'DATA0', NULL, 'DATA0', NULL, NULL, NULL, 'In', 'SIG', NULL, NULL),
  ('92',  'EP3C5E144', 'B6', 'VREFB6N0', 'CONF_DONE', NULL, 'CONF_DONE', NULL, NULL, NULL, 'IO', 'SIG', NULL, NULL);

-- The EP3C16 in EQFP144, the Cyclone III of the generated benchmark board
-- (tools/designgen): every pin of the package is listed, so the pin
-- assignment names all 144. The pins listed for the EP3C10 above keep their
-- functions; every other pin is an I/O pin of the bank on its side of the
-- package (B1 and B2 on the left, B3 and B4 at the bottom, B5 and B6 on the
-- right, B7 and B8 at the top).
INSERT INTO lib_u2c VALUES ('EP3C16E144C8N', 'EP3C16E144');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 144)
INSERT INTO lib_ic_pin
  SELECT CAST(n.i AS TEXT), 'EP3C16E144',
         CASE WHEN p.PIN IS NULL THEN 'B' || (1 + (n.i - 1) / 18) ELSE p.BANK END,
         p.VREFB_GROUP, COALESCE(p.NAME, 'IO'), p.OP_FUNC, p.CFG_FUNC, p.DQSX8X9, p.DQSX16X18,
         p.DQSX32X36, COALESCE(p.IO, 'IO'), COALESCE(p.SIG, 'SIG'), p.LOGIC, p.VOLT
  FROM n LEFT JOIN lib_ic_pin AS p ON p.PMODEL = 'EP3C10E144' AND p.PIN = CAST(n.i AS TEXT)
  ORDER BY n.i;
