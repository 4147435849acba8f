#pragma once
// The run parameters of a print module. Which values it needs, where each stands in the print
// parameter file (an INI file), its type, whether it is mandatory and its default come from the
// configuration file ("PAR_ENTRADA.TXT"), one parameter a line of nine "|"-separated fields:
//   1 "S" mandatory   2 "NUM"/"TXT" type   3 section   4 key (and the dialog's label)
//   5 name callers ask by   6 number callers may ask by   7 -   8 default ("$(PRINTER)": the
//   default printer)   9 dialog row: "TXT", "SFC" (with a file chooser), "PRI" (printer list)
//
//   clsGestorParametros par;
//   bool booAceptado = false, booValDef = false;
//   if (!par.booCargar_FicConfiguracion(strPrn + "/PAR_ENTRADA.TXT")) ...
//   if (!par.booCargar_FicParametros(strLineaComandos, booAceptado, booValDef) || !booAceptado) ...
//   QString strError;
//   if (!par.booValidarParametros(strError)) ...                  // strError for the user
//   par.strParametro("F_DATOS"); par.lngParametro("COP_INT"); par.BooQvs();
//
// An empty file name opens the parameters dialog, whose own INI file is then read.
#include "Coleccion.h"
#include "VersionImpreso.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace ZJM05_GESMI {

class clsGestorParametros : public iParametrosQvs {
public:
    clsGestorParametros();
    ~clsGestorParametros() override;

    // Path of the parameter file in use; set by booCargar_FicParametros.
    QString strFicheroParametros;

    // A path kept for the caller.
    QString strFicheroINI() const { return m_strFicheroINI; }
    void strFicheroINI(const QString& p_strValor);

    // Replace the default (field 8) of the row named p_strNomClave; before booCargar_FicParametros.
    void FicheroDatosDefecto(const QString& p_strValor, const QString& p_strNomClave);
    void FicheroLOGDefecto(const QString& p_strValor, const QString& p_strNomClave);

    // The value as a 32-bit integer; 0 (after a box) when it is not a number or not configured.
    int32_t lngParametro(const QString& p_strNombre);
    // The value of a name (any case); "QVS" is answered from BooQvs ("S"/"N").
    QString strParametro(const QString& p_strNombre);
    void strParametro(const QString& p_strNombre, const QString& p_strValor);
    // Key "QVS" of section "Parametros" of the parameter file is "S": the main program started the run.
    bool BooQvs() override;
    // The value of the first row whose number (field 6, read as a number) is p_intContador.
    QString strParametroCont(int16_t p_intContador);

    bool booCargar_FicConfiguracion(const QString& p_strFichero);
    // p_booValDef only reaches the dialog (its rows then offer the defaults).
    bool booCargar_FicParametros(const QString& p_strFichero, bool& p_booAceptado, const bool& p_booValDef);
    // False with the reason in p_strError at the first value that does not pass.
    bool booValidarParametros(QString& p_strError);

    // The printers installed and the default one, for "$(PRINTER)": the shared printer list.
    // Tests put their own.
    std::function<QStringList()> fnImpresorasInstaladas;
    std::function<QString()> fnImpresoraPredeterminada;

private:
    QString strImpresoraDefecto() const;
    void CambiarDefecto(const QString& p_strValor, const QString& p_strNomClave);

    QString m_strFicheroINI;
    Plataforma::Coleccion m_colConfiguracion; // rows (fields from 1) keyed by name
    Plataforma::Coleccion m_colValores;       // texts keyed by name, in the rows' order
};

} // namespace ZJM05_GESMI
