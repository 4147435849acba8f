#pragma once
// What a program shows while a write waits for the full check of its database file (the first
// write to a large file after a start, BaseDatos::booComprobarIntegridad): the check may take
// seconds, and the database layer knows no windows, so the program gives it an observer.
//
// Called on the thread that waits, for as long as it waits, whether it makes the check itself or
// waits for another thread's (a check ahead of the first write): Empezar as soon as the wait
// begins, Seguir about every 50 ms with the time waited so far, Terminar once at its end,
// whatever the end. A wait that finds the file's check known calls nothing.
//
//   class Espera : public EsperaComprobacion { ... };      // cursor, progress window
//   Espera espera;
//   EsperaComprobacion::Establecer(&espera);               // from now on, for every connection
//   ...
//   EsperaComprobacion::Establecer(nullptr);               // before espera goes
#include <QString>
#include <cstdint>

namespace ZJ05_GESBAS {

class EsperaComprobacion {
public:
    virtual ~EsperaComprobacion() = default;

    // A write begins to wait for the check of the file strRuta.
    virtual void Empezar(const QString& strRuta) = 0;
    // Still waiting, lngMsEsperados since Empezar.
    virtual void Seguir(int64_t lngMsEsperados) = 0;
    // The wait has ended.
    virtual void Terminar() = 0;

    // The observer of every wait of the process from now on; null: none. Whoever sets it keeps it
    // alive until it sets another, and sets it while no write waits.
    static void Establecer(EsperaComprobacion* pEspera);
    static EsperaComprobacion* pActual();
};

} // namespace ZJ05_GESBAS
