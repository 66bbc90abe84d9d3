/* The administrator of a new installation. The password is chosen at the first login: none
   is stored here. */
INSERT INTO PROFILI (ID, DESCRIZIONE) VALUES (1, 'Amministratore');
SET GENERATOR PROFILI_ID_GEN TO 1;
INSERT INTO UTENTI (USERNAME, PASSWD, NASCOSTO, SMARTCARD_OBBLIGATORIA, PREDEFINITO, ID_PROFILO, GESTIONE_LOCK)
  VALUES ('ADMIN', NULL, 0, 0, 1, 1, 1);
