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
// The report reads strBDE read-only and never changes or removes it.
#include "Coleccion.h"

#include <QString>
#include <memory>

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

    // Registers a stored query of strBDE by its name. A name already registered, in any letter
    // case, is refused (box "Agregar Consultas").
    bool booAgregarConsultas(const QString& p_strNombreConsultas);
    // Opens the report and returns when it has closed, with booAceptar set anew.
    void MostrarFormularioInforme();

private:
    std::shared_ptr<Plataforma::Coleccion> m_colConsultas;
};

} // namespace ZJ05_GESCS
