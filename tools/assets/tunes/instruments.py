#!/usr/bin/python3
"""Writes a SoundFont 2 file that holds only the presets the given MIDI tunes
play, taken unchanged from a full General MIDI font: the same presets, their
instruments, zones, generators and modulators, and the samples those use, so
the tunes sound exactly as with the full font while the synthesiser loads a
small part of it.

    instruments.py FULL.sf2 OUT.sf2 TUNE.mid...

A tune selects bank 0 and the program of its program changes, program 0 on a
channel that plays before any program change, and the percussion bank (128) on
MIDI channel 10. When it starts, the synthesiser selects the piano (bank 0,
program 0) for every channel and the standard drum kit (bank 128, program 0)
for channel 10, and it warns about each one the font lacks: a font for tunes
that play neither holds an empty, silent preset in its place.
"""
import struct
import sys

import mido

PERCUSSION_CHANNEL = 9
PERCUSSION_BANK = 128
GEN_INSTRUMENT = 41
GEN_SAMPLE_ID = 53
SAMPLE_PADDING = 46  # zero sample points after each sample, as the format asks

RECORDS = {  # the pdta sub-chunks: record size and struct layout
    "phdr": (38, "<20sHHHIII"),
    "pbag": (4, "<HH"),
    "pmod": (10, "<HHhHH"),
    "pgen": (4, "<HH"),
    "inst": (22, "<20sH"),
    "ibag": (4, "<HH"),
    "imod": (10, "<HHhHH"),
    "igen": (4, "<HH"),
    "shdr": (46, "<20sIIIIIBbHH"),
}


def presets_played(tunes):
    """The (bank, program) pairs that the tunes select."""
    wanted = set()
    for path in tunes:
        programs = {}
        for message in mido.MidiFile(path):
            if message.type == "program_change":
                programs[message.channel] = message.program
            elif message.type == "control_change" and message.control in (0, 32) and message.value:
                sys.exit(f"{path}: selects bank {message.value}; only bank 0 and the percussion bank are kept")
            elif message.type == "note_on" and message.velocity:
                if message.channel == PERCUSSION_CHANNEL:
                    wanted.add((PERCUSSION_BANK, programs.get(message.channel, 0)))
                else:
                    wanted.add((0, programs.get(message.channel, 0)))
    return wanted


def chunks(data, start, end):
    """(id, offset of the body, body length) of each chunk in data[start:end]."""
    offset = start
    while offset + 8 <= end:
        ident, size = struct.unpack_from("<4sI", data, offset)
        yield ident.decode("latin-1"), offset + 8, size
        offset += 8 + size + (size & 1)


def read_font(path):
    data = open(path, "rb").read()
    riff, _, form = struct.unpack_from("<4sI4s", data, 0)
    if riff != b"RIFF" or form != b"sfbk":
        sys.exit(f"{path}: not a SoundFont 2 file")
    lists = {}
    for ident, body, size in chunks(data, 12, len(data)):
        if ident == "LIST":
            lists[data[body:body + 4].decode("latin-1")] = (body + 4, body + size)
    info = data[lists["INFO"][0] - 4:lists["INFO"][1]]
    sdta = {ident: data[body:body + size] for ident, body, size in chunks(data, *lists["sdta"])}
    if "sm24" in sdta:
        sys.exit(f"{path}: 24-bit samples are not handled")
    pdta = {}
    for ident, body, size in chunks(data, *lists["pdta"]):
        length, layout = RECORDS[ident]
        pdta[ident] = [list(struct.unpack_from(layout, data, body + i)) for i in range(0, size, length)]
    return info, sdta["smpl"], pdta


def zones(bags, first, end, gens, mods):
    """The zones of bags first..end-1: each its generators and modulators."""
    return [(gens[bags[i][0]:bags[i + 1][0]], mods[bags[i][1]:bags[i + 1][1]]) for i in range(first, end)]


def write_font(path, info, presets, instruments, samples, sample_data):
    """Writes the font; presets and instruments are (header, zones) lists, a
    zone's generators already pointing at the new instrument and sample
    numbers; samples are shdr records relative to their own data."""
    pdta = {ident: [] for ident in RECORDS}
    for header_id, bag_id, gen_id, mod_id, items, terminal in (
            ("phdr", "pbag", "pgen", "pmod", presets, [b"EOP", 0, 0, 0, 0, 0, 0]),
            ("inst", "ibag", "igen", "imod", instruments, [b"EOI", 0])):
        for header, item_zones in items:
            header = list(header)
            header[-4 if header_id == "phdr" else -1] = len(pdta[bag_id])
            pdta[header_id].append(header)
            for gens, mods in item_zones:
                pdta[bag_id].append([len(pdta[gen_id]), len(pdta[mod_id])])
                pdta[gen_id].extend(gens)
                pdta[mod_id].extend(mods)
        terminal[-4 if header_id == "phdr" else -1] = len(pdta[bag_id])
        pdta[header_id].append(terminal)
        pdta[bag_id].append([len(pdta[gen_id]), len(pdta[mod_id])])
        pdta[gen_id].append([0, 0])
        pdta[mod_id].append([0, 0, 0, 0, 0])
    smpl = bytearray()
    for record, points in zip(samples, sample_data):
        record = list(record)
        base = len(smpl) // 2
        record[1:5] = [base + record[1], base + record[2], base + record[3], base + record[4]]
        pdta["shdr"].append(record)
        smpl += points + bytes(2 * SAMPLE_PADDING)
    pdta["shdr"].append([b"EOS", 0, 0, 0, 0, 0, 0, 0, 0, 0])

    def chunk(ident, body):
        return struct.pack("<4sI", ident.encode(), len(body)) + body + (b"\0" if len(body) & 1 else b"")

    sdta = b"LIST" + struct.pack("<I", 4 + 8 + len(smpl)) + b"sdta" + chunk("smpl", bytes(smpl))
    pdta_body = b"pdta" + b"".join(
        chunk(ident, b"".join(struct.pack(RECORDS[ident][1], *record) for record in pdta[ident]))
        for ident in RECORDS)
    body = b"sfbk" + b"LIST" + struct.pack("<I", len(info)) + info + sdta + b"LIST" + struct.pack(
        "<I", len(pdta_body)) + pdta_body
    with open(path, "wb") as out:
        out.write(b"RIFF" + struct.pack("<I", len(body)) + body)


def main():
    full, out, *tunes = sys.argv[1:]
    wanted = presets_played(tunes)
    info, smpl, pdta = read_font(full)
    phdr, inst, shdr = pdta["phdr"], pdta["inst"], pdta["shdr"]

    kept_presets = [i for i in range(len(phdr) - 1) if (phdr[i][2], phdr[i][1]) in wanted]
    missing = wanted - {(phdr[i][2], phdr[i][1]) for i in kept_presets}
    if missing:
        sys.exit(f"{full}: has no preset for (bank, program) {sorted(missing)}")

    preset_zones = {i: zones(pdta["pbag"], phdr[i][3], phdr[i + 1][3], pdta["pgen"], pdta["pmod"])
                    for i in kept_presets}
    kept_instruments = sorted({amount for item in preset_zones.values() for gens, _ in item
                               for oper, amount in gens if oper == GEN_INSTRUMENT})
    instrument_zones = {i: zones(pdta["ibag"], inst[i][1], inst[i + 1][1], pdta["igen"], pdta["imod"])
                        for i in kept_instruments}
    kept_samples = {amount for item in instrument_zones.values() for gens, _ in item
                    for oper, amount in gens if oper == GEN_SAMPLE_ID}
    kept_samples |= {shdr[i][8] for i in kept_samples if shdr[i][9] & 0x0e}  # the other side of a stereo pair
    kept_samples = sorted(kept_samples)

    def renumbered(item_zones, oper_to_map, numbers):
        return [([[oper, numbers[amount] if oper == oper_to_map else amount] for oper, amount in gens], mods)
                for gens, mods in item_zones]

    instrument_numbers = {old: new for new, old in enumerate(kept_instruments)}
    sample_numbers = {old: new for new, old in enumerate(kept_samples)}
    presets = [(phdr[i], renumbered(preset_zones[i], GEN_INSTRUMENT, instrument_numbers)) for i in kept_presets]
    for bank, name in ((0, b"Piano (not played)"), (PERCUSSION_BANK, b"Standard (not played)")):
        if (bank, 0) not in wanted:
            presets.append(([name, 0, bank, 0, 0, 0, 0], []))
    instruments = [(inst[i], renumbered(instrument_zones[i], GEN_SAMPLE_ID, sample_numbers)) for i in kept_instruments]
    samples, sample_data = [], []
    for i in kept_samples:
        record = list(shdr[i])
        start = record[1]
        record[1:5] = [0, record[2] - start, record[3] - start, record[4] - start]
        if record[9] & 0x0e:
            record[8] = sample_numbers[record[8]]
        samples.append(record)
        sample_data.append(smpl[2 * start:2 * shdr[i][2]])
    write_font(out, info, presets, instruments, samples, sample_data)


if __name__ == "__main__":
    main()
