/*
 * Hands the packing to F_COMPRESOR and the extraction to F_DESCOMPRESOR, each created for a single
 * call. The same m_colFiles serves as input to the one and receives the names from the other.
 */
#include "clsCompresorZip.h"

#include "BFG_FIC.h"
#include "F_COMPRESOR.h"
#include "F_DESCOMPRESOR.h"

void clsCompresorZip::AddFile(const QString& p_strFile) {
    m_colFiles.append(p_strFile);
}

bool clsCompresorZip::booComprimir(const QString& p_strFile) {
    F_COMPRESOR compresor;
    // The list is emptied before the packing starts, so a failed attempt leaves it empty too.
    while (!m_colFiles.isEmpty())
        compresor.AddFile(m_colFiles.takeFirst());
    compresor.setStrPassword(m_strPassword);
    compresor.setStrArchivoZip(p_strFile);
    return compresor.booComprimir();
}

bool clsCompresorZip::booDescomprimir(const QString& p_strFileZip, const QString& p_strCarpetaDestino) {
    // Cleared beforehand, so that after a failure strArchivo finds no names from an earlier
    // extraction.
    m_colFiles.clear();
    m_strCarpetaDestino.clear();
    F_DESCOMPRESOR descompresor;
    QStringList lstNombres;
    descompresor.setStrCarpetaDestino(p_strCarpetaDestino);
    descompresor.setStrPassword(m_strPassword);
    descompresor.setStrArchivoZip(p_strFileZip);
    descompresor.setLngEntradasMaximas(m_lngEntradasMaximas);
    descompresor.setLngTamañoMaximo(m_lngTamañoMaximo);
    const bool booHecho = descompresor.booDescomprimir(lstNombres);
    m_lngResultado = booHecho ? 0 : descompresor.lngResultado();
    if (!booHecho) return false;
    m_colFiles = std::move(lstNombres);
    m_strCarpetaDestino = p_strCarpetaDestino;
    return true;
}

QString clsCompresorZip::strArchivo(qint32 p_lngNumArchivo) const {
    // Positions count from 1: with three names, 1 to 3 read indexes 0 to 2.
    if (p_lngNumArchivo < 1 || p_lngNumArchivo > m_colFiles.size()) return {};
    return BFG_FIC::strComponerRuta(m_strCarpetaDestino, m_colFiles.at(p_lngNumArchivo - 1));
}
