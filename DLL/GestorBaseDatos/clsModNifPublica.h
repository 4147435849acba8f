#pragma once
// Change of the NIF under which a withholder or a recipient is stored, on a database that the
// caller has open. The new NIF must be a value that every column it goes into stores as it is (the
// rule of every road into the working database, ValoresGrabables.h). It is looked for in the
// registered tables first; when it belongs to a known person the user confirms. Every change of
// the call runs in one transaction: on any failure nothing of it stays.
#include "BaseDatos.h"
#include "Coleccion.h"
#include "ValoresGrabables.h"
#include "Variante.h"

#include <QString>
#include <functional>
#include <vector>

class clsModNifPublica {
public:
    QString strTablaPersonas;
    QString strCampoNifPersonas; // in capitals
    QString strCampoNombrePersonas;
    QString strMSG_NifCoincidente;
    QString strMSG_DeseaContinuar;
    // The refusal of a new NIF that a column it goes into would not store ("%1" the table, "%2"
    // the column, "%3" why), and the texts of the reasons (messages 3 to 6 of group "CS"), in the
    // user's language; the program's Spanish where they are empty.
    QString strMSG_NifNoGrabable;
    ZJ05_GESBAS::ValoresGrabables::FnTextoMensaje fnTextoMotivo;

    // Registers a table whose NIF column the search looks at.
    bool booAgregarTabla(const QString& p_strTabla, const QString& p_strCampoNif);

    // What else a change of the NIF in p_strTabla carries along, run in the change's transaction
    // once the rows are changed: false undoes the whole change, p_strMensaje saying why.
    using CambioAsociado = std::function<bool(ZJ05_GESBAS::BaseDatos& p_Dtb, const QString& p_strNifAnterior,
                                              const QString& p_strNifNuevo, QString& p_strMensaje)>;
    void AgregarCambioAsociado(const QString& p_strTabla, CambioAsociado p_fCambio);

    // Changes p_strNifAnterior to p_strNifNuevo in column p_strCampoNif of p_strTabla (only in
    // the rows where p_strCampo equals p_varValor, when p_strCampo is not blank). A new NIF that
    // the column or the persons' NIF column would not store is refused before anything runs
    // (strMSG_NifNoGrabable). False with
    // p_strMensaje empty only when the user declined or a box already told the reason; false
    // with p_strMensajeDup for a duplicate key, also on the second try after the person row was
    // copied; false with its own text when the new NIF needs a person row that the former NIF
    // has not; false with the engine's description for any other failure (a table or column
    // name holding "]" is refused before anything runs).
    // p_booExistente: the user confirmed a NIF already in use.
    bool booModificacionNif(const QString& p_strTabla, const QString& p_strCampoNif,
                            const QString& p_strMensajeDup, const QString& p_strNifAnterior,
                            const QString& p_strNifNuevo, ZJ05_GESBAS::BaseDatos& p_Dtb,
                            QString& p_strMensaje, bool p_booTMP1, bool p_booTMP2, bool p_booTMP3,
                            const QString& p_strCampo, const Plataforma::Variante& p_varValor,
                            bool& p_booExistente);

    // Copies the person row of p_strNif under p_strNifNuevo. False without a box when there is
    // no such row; an engine error is shown in a box and gives false.
    bool booDuplicarRegistro(ZJ05_GESBAS::BaseDatos& p_Dtb, const QString& p_strNif,
                             const QString& p_strNifNuevo);

private:
    enum class Resultado { Correcto, Duplicado, FaltaPersona, Otro };
    Resultado EjecutarCambio(ZJ05_GESBAS::BaseDatos& dtb, const QString& strSQL, QString& strDescripcion);
    // booDuplicarRegistro; booSinFila tells a former NIF without person row from a failure
    // already shown.
    bool booDuplicar(ZJ05_GESBAS::BaseDatos& p_Dtb, const QString& p_strNif, const QString& p_strNifNuevo,
                     bool& booSinFila);

    Plataforma::Coleccion colTablas;
    struct Asociado {
        QString strTabla;
        CambioAsociado fCambio;
    };
    std::vector<Asociado> m_asociados;
};
