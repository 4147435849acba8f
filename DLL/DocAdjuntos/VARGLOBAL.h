#pragma once
// One run of the attached-documents library: its database "_DA/DA.MDB" and the six managers
// built over it, alive from the run's start (PRINCIPAL::booInicializar) to its end. The run is
// one object handed to the document objects and windows, never a global; releasing it releases
// everything in the order the library ends a run, and only one run may be open at a time in a
// process (the show methods are modal and never nest).
#include "ClsProcesadorImpresion.h"
#include "clsGestorConexSQL.h"
#include "clsGestorMensajes.h"
#include "clsGestorPantallas.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsgestorObjetos.h"

#include <QString>
#include <memory>

namespace DAZJ05 {

class clsEjecucion {
    struct Llave {
        explicit Llave() = default;
    };

public:
    // Through Nueva only.
    explicit clsEjecucion(Llave) {}
    ~clsEjecucion();
    clsEjecucion(const clsEjecucion&) = delete;
    clsEjecucion& operator=(const clsEjecucion&) = delete;

    // Made only by PRINCIPAL::booInicializar; null while another run is open.
    static std::unique_ptr<clsEjecucion> Nueva();
    // A run is open in this process.
    static bool booAbierta();

    // Releases the managers: screens, objects, SQL, storage (closing the database), print
    // processor, messages (closing its own connection). Errors are ignored; called again, nothing.
    void Finalizar();

    // The library's folder and the run's files.
    QString strCarpeta;
    QString strRutaBD;
    QString strRutaDefinicionImpresion;
    QString strRutaBorrador;
    QString strRutaImagenes;

    std::unique_ptr<ZJ05_GESBAS::clsInterfazAlmacDAO36> goInterfazAlmac;
    std::unique_ptr<ZJ05_GESMES::clsGestorMensajes> goGestorMensajes;
    std::unique_ptr<ZJ05_GESPAN::clsGestorPantallas> goGestorPantallas;
    std::shared_ptr<ZJ05_GESOBJ::clsgestorObjetos> goGestorObjetos;
    std::unique_ptr<ZJ05_GesSQL::clsGestorConexSQL> goGestorConexSQL;
    std::unique_ptr<ZJM05_GESIMP::ClsProcesadorImpresion> goProcesadorImpresion;
};

} // namespace DAZJ05
