#pragma once
// Completes an installation: copies the files that the main INI file lists wherever they are
// missing. Paths in the list begin with "($APPPATH)", "($SYSPATH)" or "($WINPATH)" (the program,
// system and Windows folders); a destination must stay inside one of those folders.
#include <QString>
#include <QStringList>

class clsInstalacion {
public:
    clsInstalacion();

    // The path upper-cased and trimmed comes back in p_strRuta (as the list is compared); the result
    // is the full native path: the prefix's folder followed by the rest of the path as written,
    // matched to the files on disk without regard to case. A path without prefix is returned as it
    // stands (trimmed).
    QString strResolverFichero(QString& p_strRuta);

    // Reads "ArchivosInstalacion" of "Configuracion" and, for every entry, copies "NombreOrigen" to
    // each "NombreDestino1".."NombreDestino99" (up to the first blank one) that does not exist.
    // Every failure is shown (box "Completar Instalación") and the next step runs; false when any
    // step failed: an unreadable count, a destination outside the allowed folders or a copy that
    // could not be made. A missing source is shown too but fails nothing.
    bool booCompletarInstalacion(const QString& p_strCarpeta, const QString& p_strFichero);

private:
    // The folder that a prefix stands for, or false when the path has none.
    bool booCarpetaPrefijo(const QString& strRuta, QString& strCarpeta, QString& strResto) const;
    // True when the destination lies inside the folder its prefix names.
    bool booDestinoPermitido(const QString& strDestino, QString& strMotivo);
    // Copies through a temporary file in the destination folder, renamed at the end: a copy that
    // fails leaves nothing behind.
    bool CopiarFichero(const QString& strOrigen, const QString& strDestino, QString& strError);

    QStringList m_colPrefijos;
};
