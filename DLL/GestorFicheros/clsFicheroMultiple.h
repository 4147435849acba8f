#pragma once
// A container that keeps several files in one: each stored file behind an index line
//
//     000000026 {12345},{a.txt},{Prueba}<CR><LF><12345 bytes of a.txt>
//
// (nine zero-padded digits giving the length of the record plus its CR LF, a blank, the
// record of size, name and description, CR LF, the data). An empty container is an empty
// file. The index line is ANSI text, one byte per character; positions count bytes from 1.
//
// The container file is never kept open between calls. Names from the index are refused when
// they could lead outside the folder they are extracted to.
#include "Coleccion.h"

#include <QString>
#include <cstdint>

namespace ZJ05_VOZIDO {

class clsFicheroMultiple {
public:
    clsFicheroMultiple() = default;

    // The open container's path; empty when none is open.
    const QString& strNombre() const { return m_strNombre; }
    // Appends a file (its name without folder, and the description, both trimmed) at the end of
    // the open container. A failed copy leaves the container as it was.
    bool booAgregarFichero(const QString& p_strFichero, const QString& p_strDescripcion);
    // Opens a container and reads its index; on failure no container is open.
    bool booAbrir(const QString& p_strFichero);
    // Creates the container empty (emptying it when present) and opens it.
    bool booCrear(const QString& p_strFichero);
    void Cerrar();
    // Extracts entry p_lngFichero (every entry when 0) into the folder p_strNuevaRuta (the
    // container's folder when empty; the folder used is written back). A single entry may be
    // given a new name. Each file is written whole or not at all.
    bool booExtraerFichero(int32_t& p_lngFichero, QString& p_strNuevaRuta, QString& p_strNuevoNombre);

    // The entry's values (entries from 1); the empty text or 0 for an entry that does not exist.
    QString strItemNombre(int32_t p_lngFichero) const;
    // Position in the container of the entry's first data byte, from 1.
    int32_t lngItemPosicion(int32_t p_lngFichero) const;
    int32_t lngItemTamaño(int32_t p_lngFichero) const;
    QString strItemDescripcion(int32_t p_lngFichero) const;
    int32_t lngItemNumero() const { return m_colEntradas.Count(); }

    // True when a name can be stored and extracted: no folder separators, no "..", no drive
    // prefix, no control characters, none of the index's own "{", "}" and ",".
    static bool booNombreAdmitido(const QString& p_strNombre);

private:
    bool booCargar();
    const Plataforma::Coleccion* pEntrada(int32_t p_lngFichero) const;

    QString m_strNombre;
    Plataforma::Coleccion m_colEntradas;
};

} // namespace ZJ05_VOZIDO
