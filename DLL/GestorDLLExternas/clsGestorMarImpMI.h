#pragma once
// The identifiers that the main program marked as imported, as the print module of the annual
// summary sees them: loaded once from the marks file that the print parameter file names, then
// asked for each withholder's NIF.
#include "Coleccion.h"

#include <QString>

class clsGestorMarImpMI {
public:
    clsGestorMarImpMI() = default;

    // Replaces the set with the identifiers of the marks file named in section "QVS", key
    // "FicheroMarcasImportacion" of the parameter file. No key or an empty value: no marks, true.
    // A marks file that cannot be read: a message, an empty set and false.
    bool booCargarFicheroMarcas(const QString& p_strFicheroParametros);
    // The identifier, trimmed and upper-cased, is in the set.
    bool booMarcado(const QString& p_strID) const;
    // Adds the identifier trimmed and upper-cased; empty ones and repeats are ignored.
    void AgregarIdentificador(const QString& p_strID);

    // Item and key of each entry are the identifier.
    const Plataforma::Coleccion& colIdentificadores() const { return m_colIdentificadores; }

private:
    static QString strNormalizar(const QString& strID);
    QString strLeerIni(const QString& strFichero, const QString& strSeccion, const QString& strClave,
                       const QString& strDefecto) const;
    bool booExisteFichero(const QString& strFichero) const;

    Plataforma::Coleccion m_colIdentificadores;
};
