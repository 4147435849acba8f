#pragma once
// Finds last year's working database: first without asking, through the family settings file
// "QVS.INI" and last year's program's settings file; when that fails, and unless told not to,
// it asks the user and lets them name the file in F_BUSCAR_BD.
//
//   clsObtenerBdAnterior buscar;
//   buscar.strBaseDatosEscritura = "PAZ83W04.MDB";
//   buscar.StrFicheroINI = "PAZ83_2004.INI";
//   buscar.strRutaInstalacionDefecto = BFG_FINI::strCarpetaDatosFamilia();
//   buscar.strTituloAplicacion = "Modelo Z83";
//   buscar.colCodigos.Add(Plataforma::Variante(QStringLiteral("ZJ04")));
//   QString strBD;
//   if (buscar.booObtenerBdEjAnterior(strBD)) ...
//
// Every candidate must pass booValidarBdAnterior (a database of this system's design).
#include "Coleccion.h"

#include <QString>

class QWidget;

namespace PAZ83 {

class clsObtenerBdAnterior {
public:
    // Program codes to look up in "QVS.INI", in order of preference; the search removes each
    // code it takes.
    Plataforma::Coleccion colCodigos;
    // File name (no folder) of last year's program's settings file.
    QString StrFicheroINI;
    // File name (no folder) of last year's working database.
    QString strBaseDatosEscritura;
    // Folder where last year's program installs by default: the first path proposed.
    QString strRutaInstalacionDefecto;
    // Shown in the dialog's caption.
    QString strTituloAplicacion;
    // True: neither the question nor the dialog; only the search without asking.
    bool booOmitirPregunta = false;
    // Owner of the question box and the dialog (may stay null).
    QWidget* pVentanaPadre = nullptr;

    // True with the database's full path in p_strBD; false with p_strBD empty.
    bool booObtenerBdEjAnterior(QString& p_strBD);

    // The database path of one program code: the code's data folder joined with
    // strBaseDatosEscritura; empty when the program is not listed.
    QString strRutaBdPrograma(const QString& strCodigo) const;
};

// The check behind booValidarBdAnterior: true when strRuta is an SQLite database whose tables
// include PERSONAS, PRESENTADOR, RETENEDOR and PERCEPTOR with their key columns; otherwise
// false with the reason, in Spanish, in strMotivo. Shows nothing.
bool booComprobarBdAnterior(const QString& strRuta, QString& strMotivo);

} // namespace PAZ83
