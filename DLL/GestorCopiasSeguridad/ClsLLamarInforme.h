#pragma once
// Shows the contents report of a backup (F_INFORME_CS) and waits for the user's answer: the
// restore calls it before it replaces the working data, and goes on only when booAceptar.
//
//   ClsLLamarInforme informe;
//   informe.strBDL = definitions; informe.strConfiguracion = ini; informe.strRutaCs = backup;
//   informe.strIdioma = idioma;   informe.strBDE = the working database unpacked from the backup;
//   informe.booAgregarConsultas("RESUMEN_DECLARANTES"); informe.booAgregarConsultas("RESUMEN_PRESENTADOR");
//   informe.MostrarFormularioInforme();               // returns when the window has closed
//   if (!informe.booAceptar) ...                       // the user cancelled
//
// The report reads strBDE read-only and never changes or removes it. It reads each registered
// query as the program defines it (colDefiniciones) over strBDE's tables, never as strBDE defines
// it, and stops reading once lngLimiteMs have passed (booTiempoAgotado).
#include "Coleccion.h"
#include "VistasBD.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace ZJ05_GESCS {

class ClsLLamarInforme {
public:
    ClsLLamarInforme();
    ~ClsLLamarInforme();
    ClsLLamarInforme(const ClsLLamarInforme&) = delete;
    ClsLLamarInforme& operator=(const ClsLLamarInforme&) = delete;

    // "E" Basque window texts, anything else Spanish; the column headings are Spanish only for "C".
    QString strIdioma;
    bool booAceptar = false;
    QString strBDE;
    QString strBDL;
    QString strConfiguracion;
    // Blank: the window's own text.
    QString strTituloListaElementos;
    QString strTituloNumElementos;
    QString strRutaCs;
    // The program's own definitions of the registered queries ("CREATE VIEW name AS ..."); a
    // registered query without one here cannot be read.
    std::vector<ZJ05_GESBAS::DefinicionVista> colDefiniciones;
    int32_t lngLimiteMs = 30000;
    // After MostrarFormularioInforme: the reads of strBDE were stopped by the time limit.
    bool booTiempoAgotado = false;

    // Registers a stored query of strBDE by its name. A name already registered, in any letter
    // case, is refused (box "Agregar Consultas").
    bool booAgregarConsultas(const QString& p_strNombreConsultas);
    // Opens the report and returns when it has closed, with booAceptar set anew.
    void MostrarFormularioInforme();

private:
    std::shared_ptr<Plataforma::Coleccion> m_colConsultas;
};

} // namespace ZJ05_GESCS
