-- The selection window of the presentation manager filters LST03 by destination and by year.
CREATE INDEX RETENEDOR_DESTINO ON RETENEDOR (DESTINO);
CREATE INDEX RETENEDOR_EJERCICIO ON RETENEDOR (EJERCICIO);
